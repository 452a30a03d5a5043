/*
 * Turns SIGINT and SIGTERM into a flag that the run polls between frames.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t received = 0;

void OnSignal(int signal) {
    received = signal;
}

} // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    // The first delivery restores the default action, which for these signals ends the process.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::Received() {
    return received;
}

} // namespace app
