#include <chrono>
#include <exception>
#include <iostream>

#include "app/AppOptions.h"
#include "app/AppRun.h"

int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    // Whatever the machine does to the app (no home folder, a temporary folder that is gone, no memory), it
    // ends with its reason and exit code 1, never with an uncaught exception.
    try {
        AppOptions options;
        if (auto exitCode = ParseAppOptions(argc, argv, options, std::cout, std::cerr)) return *exitCode;
        return RunApp(options, std::cout, std::cerr, started);
    } catch (const std::exception& e) {
        std::cerr << "kardel: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "kardel: stopped by an unknown error\n";
    }
    return 1;
}
