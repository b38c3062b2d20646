/*
 * Command-line entry point that passes its three arguments to BuildDataFolder and turns a standard
 * exception into a message and a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "content/DataFolder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: tessaly-content ASSETS_FOLDER DATA_FOLDER VERSION\n";
        return EXIT_FAILURE;
    }
    try {
        Vellamir::Content::BuildDataFolder(argv[1], argv[2], argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
