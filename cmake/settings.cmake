# Values the system leaves to us. Each lives here once, as a cache variable,
# and reaches the client, the updater and the test tools through one header.
set(TARVOLIS_SERVER_ADDRESS "127.0.0.1" CACHE STRING "Game server address")
set(TARVOLIS_GAME_NAME_DEFAULT "Tarvolis" CACHE STRING "Game name before the server sends one")
set(TARVOLIS_WEB_SITE "https://tarvolis.example/" CACHE STRING "The game's web site")
set(TARVOLIS_RULES_PAGE "https://tarvolis.example/regulamin.html" CACHE STRING "The game rules page the new-account screen links to")
set(TARVOLIS_UPDATE_TRANSFER_TIMEOUT_MS "30000" CACHE STRING "Updater: a download with no data for this long fails")
set(TARVOLIS_UPDATE_MAX_BYTES "1073741824" CACHE STRING "Updater: largest file a download may bring")
set(TARVOLIS_UPDATE_HOST "https://tarvolis.example" CACHE STRING "Updater: scheme and host of the update list and game files")
set(TARVOLIS_UPDATE_ALLOW_HTTP "0" CACHE STRING "Updater: 1 lets files come over plain http from any host (loopback always may)")
# Packet prefix: every outbound packet starts with the decimal text of
# (seed * multiplier + addend), wrapped to 32 bits; the seed is the server's
# latest packet's, or the default before any packet has come. The test server
# uses the same values.
set(TARVOLIS_PACKET_DEFAULT_SEED "4711" CACHE STRING "Packet seed before the server has sent one")
set(TARVOLIS_PACKET_PREFIX_MULTIPLIER "7" CACHE STRING "Packet prefix rule: multiplier")
set(TARVOLIS_PACKET_PREFIX_ADDEND "1013" CACHE STRING "Packet prefix rule: addend")
# Key text with which the editors open their packed pictures.
set(TARVOLIS_GFX_PASSWORD "8605" CACHE STRING "Key text of the editors' packed pictures")
# Packed graphics (.kvx): threshold T, divisor D and fixed block K of the head/tail
# block swap. Below T the last block index is round(n / 8) <= n / 8 + 1/2, under n / 2
# for every last index n >= 1; from T on it is 512, under T / 2. So the two blocks
# never overlap and the swap is its own inverse for every file length.
set(TARVOLIS_KVX_SCRAMBLE "4096;8;512" CACHE STRING "Packed graphics: T;D;K of the block swap")
list(GET TARVOLIS_KVX_SCRAMBLE 0 TARVOLIS_KVX_T)
list(GET TARVOLIS_KVX_SCRAMBLE 1 TARVOLIS_KVX_D)
list(GET TARVOLIS_KVX_SCRAMBLE 2 TARVOLIS_KVX_K)
set(TARVOLIS_CONNECT_ATTEMPT_TIMEOUT_MS "5000" CACHE STRING "Client: a connection attempt gets this long before the next one starts")
set(TARVOLIS_SERVER_BOX_QUEUE "16" CACHE STRING "Client: message boxes from the server that wait while one is open; later ones are dropped")
# The user's own folder under $XDG_CONFIG_HOME (or ~/.config): the key that seals
# the remembered password lives there.
set(TARVOLIS_USER_CONFIG_FOLDER "tarvolis" CACHE STRING "Client: the user's configuration folder name")
# Old remembered-password files: length multiplier M, shift addend A, zero
# default Z, shift cap C and wrap value W of the character shift
# k = n * M + i + A. With W = 256 and 1 <= k <= C <= 255 decoding undoes
# encoding for every byte.
set(TARVOLIS_PASSWORD_SCRAMBLE "3;7;13;200;256" CACHE STRING "Old password files: M;A;Z;C;W of the shift")
list(GET TARVOLIS_PASSWORD_SCRAMBLE 0 TARVOLIS_PW_M)
list(GET TARVOLIS_PASSWORD_SCRAMBLE 1 TARVOLIS_PW_A)
list(GET TARVOLIS_PASSWORD_SCRAMBLE 2 TARVOLIS_PW_Z)
list(GET TARVOLIS_PASSWORD_SCRAMBLE 3 TARVOLIS_PW_C)
list(GET TARVOLIS_PASSWORD_SCRAMBLE 4 TARVOLIS_PW_W)
# Threads that draw the bands of a frame side by side; 1 draws on the calling thread alone.
set(TARVOLIS_RASTER_WORKERS "4" CACHE STRING "Rasterizer: threads drawing a frame's bands")
# The sample world of tools/testserver (--world): how often its other players take a step.
set(TARVOLIS_SAMPLE_BOT_STEP_MS "600" CACHE STRING "Sample world: milliseconds between the other players' steps")
# The sample world: how long each of its weather spells (night, rain, fog, clouds, an event) lasts.
set(TARVOLIS_SAMPLE_WEATHER_STEP_MS "45000" CACHE STRING "Sample world: milliseconds between its weather changes")
# The sample world: how often its NPCs step, shoot, die and come back, and its ring is dropped or taken.
set(TARVOLIS_SAMPLE_NPC_STEP_MS "700" CACHE STRING "Sample world: milliseconds between the NPCs' steps")

# The file-transfer connection: its port on the game server's host, how long a
# connection waits for the server's "Accepted", and the largest file it takes.
set(TARVOLIS_FILE_TRANSFER_PORT "4010" CACHE STRING "File transfer: port on the game server's host")
set(TARVOLIS_FILE_TRANSFER_ACCEPT_WAIT_MS "5000" CACHE STRING "File transfer: milliseconds a connection waits for the server's acceptance")
set(TARVOLIS_FILE_TRANSFER_MAX_BYTES "67108864" CACHE STRING "File transfer: a received file past this many bytes is dropped")

# Staff tools: the largest picture the bitmap utility unpacks (its packed
# files name their own length), and the sample world's staff account: logging
# in under this name gives that access level (the staff panels open from 1).
set(TARVOLIS_BITMAP_MAX_UNPACKED_BYTES "67108864" CACHE STRING "Bitmap utility: largest length a packed buffer may declare")
set(TARVOLIS_SAMPLE_STAFF_ACCOUNT "admin" CACHE STRING "Sample world: the account name that logs in with staff access")
set(TARVOLIS_SAMPLE_STAFF_ACCESS "4" CACHE STRING "Sample world: the access level of the staff account")

# The chat word filter's list, one entry a line, under the program folder.
set(TARVOLIS_BAD_WORDS_FILE "Data/slowa.txt" CACHE STRING "Client: the chat word filter's list under the program folder")
# The sample world: how often one of its other players says something.
set(TARVOLIS_SAMPLE_CHAT_MS "7000" CACHE STRING "Sample world: milliseconds between the other players' chat lines")

# Rasterizer: the budget of one thread's drawing. A frame whose drawing took
# the thread less than this many microseconds of processor time has the next
# drawn without the helper threads: sharing its bands costs more processor
# time than it saves, and a frame this short is drawn well inside the game's
# 31 ms. About twice what the sample world's heaviest scene (the forest's rain,
# fog and night) takes one thread, so the helpers join only frames that need them.
set(TARVOLIS_RASTER_ALONE_BELOW_US "6000" CACHE STRING "Rasterizer: microseconds of one thread's drawing below which the next frame is drawn alone")

# The sample world: how often an NPC near the player casts a spell at it or shoots an arrow, by turns.
set(TARVOLIS_SAMPLE_COMBAT_STEP_MS "3500" CACHE STRING "Sample world: milliseconds between the NPCs' spells and arrows")
# The sample world's guild, party and conversation: how long after entering
# the game the guard's conversation opens, and how often the party's bars change.
set(TARVOLIS_SAMPLE_CONVERSATION_DELAY_MS "4000" CACHE STRING "Sample world: milliseconds after entering the game until the conversation opens")
set(TARVOLIS_SAMPLE_PARTY_STEP_MS "1500" CACHE STRING "Sample world: milliseconds between changes of the party's bars")
# The vote window: for each vote 1 to 4 the entry page on the game's site that
# leads on to voting site k, and the landing page site k shows once the vote
# counts; votes 3 and 4 also pass the voting site's own vote page, which stays
# visible. The browser's address is compared with these texts exactly.
set(TARVOLIS_VOTE_ENTRY_1 "https://tarvolis.example/glosuj/1.htm" CACHE STRING "Vote window: entry page of vote 1")
set(TARVOLIS_VOTE_ENTRY_2 "https://tarvolis.example/glosuj/2.htm" CACHE STRING "Vote window: entry page of vote 2")
set(TARVOLIS_VOTE_ENTRY_3 "https://tarvolis.example/glosuj/3.htm" CACHE STRING "Vote window: entry page of vote 3")
set(TARVOLIS_VOTE_ENTRY_4 "https://tarvolis.example/glosuj/4.htm" CACHE STRING "Vote window: entry page of vote 4")
set(TARVOLIS_VOTE_LANDING_1 "https://toplista1.example/dziekujemy" CACHE STRING "Vote window: page that shows vote 1 counted")
set(TARVOLIS_VOTE_LANDING_2 "https://toplista2.example/dziekujemy" CACHE STRING "Vote window: page that shows vote 2 counted")
set(TARVOLIS_VOTE_LANDING_3 "https://toplista3.example/dziekujemy" CACHE STRING "Vote window: page that shows vote 3 counted")
set(TARVOLIS_VOTE_LANDING_4 "https://toplista4.example/dziekujemy" CACHE STRING "Vote window: page that shows vote 4 counted")
set(TARVOLIS_VOTE_PAGE_3 "https://toplista3.example/glosuj" CACHE STRING "Vote window: voting site 3's own vote page")
set(TARVOLIS_VOTE_PAGE_4 "https://toplista4.example/glosuj" CACHE STRING "Vote window: voting site 4's own vote page")

# Background page loads: the page asked for when the game starts and the three
# asked for every 13 minutes; the answers are thrown away. An empty address
# asks for nothing.
set(TARVOLIS_START_PAGE "https://tarvolis.example/1.htm" CACHE STRING "Client: page requested once when the game starts")
set(TARVOLIS_TIMED_PAGE_1 "https://tarvolis.example/" CACHE STRING "Client: first page requested every 13 minutes")
set(TARVOLIS_TIMED_PAGE_2 "https://forum.tarvolis.example/index.htm" CACHE STRING "Client: second page requested every 13 minutes")
set(TARVOLIS_TIMED_PAGE_3 "https://forum.tarvolis.example/" CACHE STRING "Client: third page requested every 13 minutes")
# The sample world: how often one of its other players sends the player a request (party, trade, guild war, arena);
# none comes while the player trades or stands at the shop, the bank or the crafting table.
set(TARVOLIS_SAMPLE_REQUEST_MS "90000" CACHE STRING "Sample world: milliseconds between the requests it sends the player")
# The sample world's happenings in turn: a notification, another player's arrows and an element's flash (the fade).
set(TARVOLIS_SAMPLE_EVENT_MS "15000" CACHE STRING "Sample world: milliseconds between its notifications, arrows and flashes")
# The sample world: how often a city war begins or is won, its window in the middle of the screen; not while the
# player trades or stands at the shop, the bank or the crafting table.
set(TARVOLIS_SAMPLE_CITY_WAR_MS "300000" CACHE STRING "Sample world: milliseconds between the city war's turns")
# Quest editor: the quest administrator's character name (access above 4 and
# this name exactly, letter case included, reviews the quests; the sample
# world's character by default) and the address of the quest writers' guide.
set(TARVOLIS_QUEST_ADMIN_NAME "Wojmir" CACHE STRING "Quest editor: the quest administrator's character name")
set(TARVOLIS_QUEST_GUIDE_PAGE "https://tarvolis.example/poradnik-zadan.html" CACHE STRING "Quest editor: the quest writers' guide page")

# Scripted window: the largest font size, in points, a label of the server's
# is drawn with; each glyph of a larger one would take a picture of its own of
# many megabytes.
set(TARVOLIS_SCRIPTED_LABEL_MAX_POINTS "200" CACHE STRING "Scripted window: largest font size (points) a label is drawn with")

configure_file(${CMAKE_SOURCE_DIR}/cmake/tarvolis_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/tarvolis_settings.h @ONLY)
