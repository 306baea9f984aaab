#pragma once
// A guard for a test whose fault is a hang or a memory grab: while it lives, a thread of its own
// watches the clock and the process's resident memory, and if the test has not finished within
// its time, or the memory has grown by more than its bound, it says so and ends the process with
// a failure, since a GUI thread stuck in a read or a layout cannot report anything itself.
//   {
//       const Watchdog watchdog("the help with a /dev/zero picture", std::chrono::seconds(1));
//       clickHelp();
//   }
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

class Watchdog {
public:
    static constexpr long kDefaultGrowthBytes = 256L << 20;

    Watchdog(std::string what, std::chrono::milliseconds limit,
             long growthBytes = kDefaultGrowthBytes)
        : what_(std::move(what)),
          limit_(limit),
          growthBytes_(growthBytes),
          startBytes_(residentBytes()),
          thread_([this] { watch(); })
    {}
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    static long residentBytes()
    {
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        long resident = 0;
        statm >> pages >> resident;
        return resident * ::sysconf(_SC_PAGESIZE);
    }

private:
    void watch()
    {
        const auto deadline = std::chrono::steady_clock::now() + limit_;
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (std::chrono::steady_clock::now() >= deadline)
                fail("did not answer within " + std::to_string(limit_.count()) + " ms");
            if (residentBytes() - startBytes_ > growthBytes_)
                fail("grew by more than " + std::to_string(growthBytes_ >> 20) + " MiB");
            wake_.wait_for(lock, std::chrono::milliseconds(10));
        }
    }

    [[noreturn]] void fail(const std::string& how) const
    {
        std::fprintf(stderr, "FAIL!  : %s: the program %s\n", what_.c_str(), how.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::string what_;
    std::chrono::milliseconds limit_;
    long growthBytes_ = kDefaultGrowthBytes;
    long startBytes_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};
