#pragma once

#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// Makes clips' samples on worker threads, so the game's start and frames never wait for the
// synthesiser. Clips are made in the order they are added; one asked to play jumps the queue.
// The workers start with the first clip added. Closing finishes the clips being made and leaves
// the rest to be made on first need.
//
//     ClipSynthQueue queue;
//     queue.Add(clip);       // made soon, off this thread
//     queue.AddFirst(tune);  // made next
class ClipSynthQueue {
public:
    explicit ClipSynthQueue(int workers = 2);
    ~ClipSynthQueue();
    ClipSynthQueue(const ClipSynthQueue&) = delete;
    ClipSynthQueue& operator=(const ClipSynthQueue&) = delete;

    void Add(AudioClipPtr clip);
    void AddFirst(AudioClipPtr clip);
    // Blocks until every clip added so far is made (tools and tests).
    void WaitUntilDone();

private:
    void Enqueue(AudioClipPtr clip, bool first);
    void Work();

    int workerCount;
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<AudioClipPtr> queue;  // under `lock`
    int busy = 0;                    // under `lock`
    bool closing = false;            // under `lock`
    std::vector<std::thread> workers;
};

}  // namespace Engine
