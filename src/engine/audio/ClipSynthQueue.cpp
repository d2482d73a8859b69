/*
 * Runs clip synthesis on a pool of threads fed by one deque. Enqueue inserts a clip and wakes a
 * worker; Work pops the front clip and prepares it with the mutex released, counting itself in
 * `busy` meanwhile, so that WaitUntilDone can tell an empty queue from finished work. The
 * destructor sets `closing` under the same mutex, then joins.
 */
#include "engine/audio/ClipSynthQueue.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace Engine {

ClipSynthQueue::ClipSynthQueue(int count) : workerCount(std::max(count, 1)) {}

ClipSynthQueue::~ClipSynthQueue() {
    {
        // This lock must be released before the joins, because a worker retakes it after preparing
        // a clip and only then sees `closing`.
        std::lock_guard<std::mutex> guard(lock);
        closing = true;
        queue.clear();
    }
    wake.notify_all();
    for (std::thread& t : workers) t.join();
}

void ClipSynthQueue::Add(AudioClipPtr clip) { Enqueue(std::move(clip), false); }
void ClipSynthQueue::AddFirst(AudioClipPtr clip) { Enqueue(std::move(clip), true); }

void ClipSynthQueue::Enqueue(AudioClipPtr clip, bool first) {
    if (!clip || clip->IsReady()) return;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (closing) return;
        // A clip that is already waiting keeps its place on Add and moves to the front on
        // AddFirst.
        auto it = std::find(queue.begin(), queue.end(), clip);
        if (it != queue.end()) {
            if (!first) return;
            queue.erase(it);
        }
        if (first) queue.push_front(std::move(clip));
        else queue.push_back(std::move(clip));
        if (workers.empty())
            for (int i = 0; i < workerCount; ++i) workers.emplace_back([this] { Work(); });
    }
    wake.notify_one();
}

void ClipSynthQueue::WaitUntilDone() {
    std::unique_lock<std::mutex> guard(lock);
    done.wait(guard, [this] { return queue.empty() && busy == 0; });
}

void ClipSynthQueue::Work() {
    std::unique_lock<std::mutex> guard(lock);
    while (true) {
        wake.wait(guard, [this] { return closing || !queue.empty(); });
        if (closing) return;
        AudioClipPtr clip = std::move(queue.front());
        queue.pop_front();
        // Counted before unlocking; otherwise WaitUntilDone could return while the last clip is
        // still being made.
        ++busy;
        guard.unlock();
        try {
            clip->Prepare();
        } catch (const std::exception& e) {
            // Out of memory, most likely: the clip is tried again when it is played.
            Log::Error("Audio: clip '{}' could not be made ({})", clip->Name(), e.what());
        }
        clip.reset();
        guard.lock();
        --busy;
        if (queue.empty() && busy == 0) done.notify_all();
    }
}

}  // namespace Engine
