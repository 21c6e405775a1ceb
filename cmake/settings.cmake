# Values the system leaves to us. Each lives here once, as a cache variable,
# and reaches the client, the updater and the test tools through one header.
set(TARVOLIS_SERVER_ADDRESS "127.0.0.1" CACHE STRING "Game server address")
set(TARVOLIS_GAME_NAME_DEFAULT "Tarvolis" CACHE STRING "Game name before the server sends one")
set(TARVOLIS_WEB_SITE "https://tarvolis.example/" CACHE STRING "The game's web site")

configure_file(${CMAKE_SOURCE_DIR}/cmake/tarvolis_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/tarvolis_settings.h @ONLY)
