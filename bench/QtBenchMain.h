// Each painting benchmark program registers its benchmarks here, after the application is built.
#pragma once

void RegisterPaintBenchmarks();
