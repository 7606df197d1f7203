// Serves a directory over HTTP on 127.0.0.1, as the demo game's resource server: every file by GET with
// its content length, nothing else. Prints the port it listens on, then serves until stopped.
//
//   orrin-demo-server <directory> [port]

#include <httplib.h>

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    // Interrupts are taken by a thread of their own, which stops the server outside any signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <directory> [port]\n", argv[0]);
        return 2;
    }
    std::filesystem::path root = argv[1];
    if (!std::filesystem::is_directory(root)) {
        std::fprintf(stderr, "not a directory: %s\n", argv[1]);
        return 2;
    }
    httplib::Server server;
    if (!server.set_mount_point("/", root.string())) {
        std::fprintf(stderr, "cannot serve %s\n", argv[1]);
        return 1;
    }
    int port = argc == 3 ? std::atoi(argv[2]) : 0;
    if (port > 0) {
        if (!server.bind_to_port("127.0.0.1", port)) {
            std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
            return 1;
        }
    } else {
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
            return 1;
        }
    }
    std::printf("%d\n", port);
    std::fflush(stdout);
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    stopper.detach();
    return server.listen_after_bind() ? 0 : 1;
}
