#pragma once
// For the tests of a connection that waits for another connection's write: tells when a connection of
// this process has found the file locked and is waiting for it. SQLite's busy wait sleeps through its
// connection's file system layer (VFS) between two tries; while a watch lives, the sleep of every
// registered VFS first tells the watch. One watch at a time.
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

class BusyWaitWatch {
public:
    BusyWaitWatch()
    {
        std::lock_guard<std::mutex> guard(Lock());
        Current() = this;
        for (sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr); vfs; vfs = vfs->pNext) {
            Sleeps()[vfs] = vfs->xSleep;
            vfs->xSleep = Sleep;
        }
    }
    ~BusyWaitWatch()
    {
        std::lock_guard<std::mutex> guard(Lock());
        // The originals stay known: a sleep that began before they were put back still finds its own.
        for (const auto& [vfs, sleep] : Sleeps())
            vfs->xSleep = sleep;
        Current() = nullptr;
    }
    BusyWaitWatch(const BusyWaitWatch&) = delete;
    BusyWaitWatch& operator=(const BusyWaitWatch&) = delete;

    // Until a connection waits for a lock, GiveUp is called or the time is up; true when one waited.
    bool WaitForAWait(std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> guard(Lock());
        changed_.wait_for(guard, limit, [this] { return waits_ > 0 || givenUp_; });
        return waits_ > 0;
    }
    // Ends a WaitForAWait that would wait for nothing (the connection watched is done).
    void GiveUp()
    {
        std::lock_guard<std::mutex> guard(Lock());
        givenUp_ = true;
        changed_.notify_all();
    }
    int Waits()
    {
        std::lock_guard<std::mutex> guard(Lock());
        return waits_;
    }

private:
    using SleepFunction = int (*)(sqlite3_vfs*, int);
    static std::mutex& Lock()
    {
        static std::mutex lock;
        return lock;
    }
    static BusyWaitWatch*& Current()
    {
        static BusyWaitWatch* current = nullptr;
        return current;
    }
    static std::map<sqlite3_vfs*, SleepFunction>& Sleeps()
    {
        static std::map<sqlite3_vfs*, SleepFunction> sleeps;
        return sleeps;
    }
    static int Sleep(sqlite3_vfs* vfs, int microseconds)
    {
        SleepFunction sleep = nullptr;
        {
            std::lock_guard<std::mutex> guard(Lock());
            sleep = Sleeps().at(vfs);
            if (BusyWaitWatch* watch = Current()) {
                ++watch->waits_;
                watch->changed_.notify_all();
            }
        }
        return sleep(vfs, microseconds);
    }

    std::condition_variable changed_;
    int waits_ = 0;
    bool givenUp_ = false;
};
