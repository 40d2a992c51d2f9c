find_package(benchmark REQUIRED)

add_executable(bench_launch ${CMAKE_CURRENT_LIST_DIR}/LaunchBench.cpp)
target_link_libraries(bench_launch PRIVATE orbivane_launch benchmark::benchmark)
orbivane_defaults(bench_launch)
add_dependencies(bench_launch orbivane_assets)
