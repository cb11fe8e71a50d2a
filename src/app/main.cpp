#include <chrono>
#include <iostream>

#include "app/AppOptions.h"
#include "app/AppRun.h"

int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    AppOptions options;
    if (auto exitCode = ParseAppOptions(argc, argv, options, std::cout, std::cerr)) return *exitCode;
    return RunApp(options, std::cout, std::cerr, started);
}
