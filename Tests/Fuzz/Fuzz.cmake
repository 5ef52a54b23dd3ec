# libFuzzer target for the ini parser, the config overlay and the property text importer (clang only).
# The root CMakeLists builds everything with -fsanitize=fuzzer-no-link,address,undefined; only this target
# links libFuzzer's main.
add_executable(ConfigFuzz ${CMAKE_CURRENT_LIST_DIR}/ConfigFuzz.cpp)
target_link_libraries(ConfigFuzz PRIVATE Core CoreUObject HostEngineTestTypes)
target_link_options(ConfigFuzz PRIVATE -fsanitize=fuzzer)

# libFuzzer target for the network packet decoder: a server and a client read each input as a packet.
add_executable(NetFuzz ${CMAKE_CURRENT_LIST_DIR}/NetFuzz.cpp)
target_link_libraries(NetFuzz PRIVATE Core CoreUObject Engine HostTesting NetTestTypes)
target_link_options(NetFuzz PRIVATE -fsanitize=fuzzer)

# libFuzzer target for the save-game file reader: each input is checked and loaded as a save-game file.
add_executable(SaveFuzz ${CMAKE_CURRENT_LIST_DIR}/SaveFuzz.cpp)
target_link_libraries(SaveFuzz PRIVATE Core CoreUObject Engine SaveGameTestTypes)
target_link_options(SaveFuzz PRIVATE -fsanitize=fuzzer)
