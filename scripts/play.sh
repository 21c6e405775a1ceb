#!/bin/bash
# Plays on the sample world: starts the sample server on 127.0.0.1:4090 unless
# something listens there already, then the client from the program folder,
# and stops the server it started when the client ends. Build first with
# scripts/setup.sh (the README's first command runs both).
set -e
cd "$(dirname "$0")/.."
PORT=4090
SERVER=build/tools/testserver/tarvolis_testserver
CLIENT=build/Tarvolis/game.kvx
for f in "$SERVER" "$CLIENT"; do
  if [ ! -x "$f" ]; then
    echo "play.sh: $f is missing; run ./scripts/setup.sh first" >&2
    exit 1
  fi
done

listening() {
  if command -v ss >/dev/null 2>&1; then
    [ -n "$(ss -Hltn "sport = :$PORT" 2>/dev/null)" ]
  else
    (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null
  fi
}

STARTED=""
stop_server() {
  if [ -n "$STARTED" ]; then
    kill "$STARTED" 2>/dev/null || true
    wait "$STARTED" 2>/dev/null || true
  fi
}
trap stop_server EXIT

if listening; then
  echo "play.sh: something already listens on 127.0.0.1:$PORT; using it"
else
  # What the client sends is written to this log, not to the terminal.
  "$SERVER" --port "$PORT" --world >build/play-server.log 2>&1 &
  STARTED=$!
  for _ in $(seq 50); do
    listening && break
    if ! kill -0 "$STARTED" 2>/dev/null; then
      echo "play.sh: the sample server did not start; see build/play-server.log" >&2
      STARTED=""
      exit 1
    fi
    sleep 0.1
  done
fi

"$CLIENT"
