/*
 * Renders every effect and two pieces of music in turn, writing each as a WAV file into the folder
 * given as the only argument.
 */
#include <exception>
#include <iostream>

#include "sounds/Effects.h"
#include "sounds/Music.h"

int main(int argc, char** argv) try {
    using namespace Vellamir::Synthesis;
    if (argc != 2) {
        std::cerr << "Usage: tessaly-sounds OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Missing parents are made too, and an existing folder is no error; a failure throws, ending
    // in status 1 before anything is rendered.
    std::filesystem::create_directories(folder);
    for (const Effect& effect : Effects()) effect.Render().WriteWav(folder / (effect.name + ".wav"));
    ExtraTrack().WriteWav(folder / "ExtraTrack.wav");
    MainMusic().WriteWav(folder / "MainMusic.wav");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tessaly-sounds: " << error.what() << '\n';
    return 1;
}
