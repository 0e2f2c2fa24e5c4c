// The picture workers: a queue of pictures to make, the threads that make them, the main thread
// taking what they made within its budget a frame, and waiting for one a frame cannot go without.
#include <malloc.h>

#include <algorithm>

#include "player/SvgRegion.h"
#include "player/Textures.h"
#include "player/TexturesShared.h"

namespace raduga {

using namespace cache;

SDL_Texture* Textures::makeNow(const Want& want, const std::string& key) {
    ++mainRasters_;
    auto t0 = std::chrono::steady_clock::now();
    Job job = jobFor(want, false);
    uploads_[job.id] = upload(key, want, false);
    pending_[key] = job.id;
    ++pendingPaths_[want.path];
    makeBands(job, [this](const Band& b) {
        takeBand(b);
        return true;
    });
    workMs_ += msSince(t0);
    auto it = rasters_.find(key);
    return it != rasters_.end() ? it->second.tex : nullptr;
}

Textures::Job Textures::jobFor(const Want& want, bool waiting) {
    Job job{nextJob_++, want, svgText(want.path), waiting};
    if (software_ && want.outline == 0 &&
        bytesOf(want.cw > 0 ? want.cw : want.w, want.cw > 0 ? want.ch : want.h) >= kHalfDepthBytes) {
        SvgRegion region;
        job.want.halfDepth = region.parse(*job.svg) && region.coveredOpaque(*job.svg);
    }
    return job;
}

void Textures::queue(const Want& want, const std::string& key, bool waiting) {
    if (pending_.count(key) || failed_.count(want.path)) return;
    Job job = jobFor(want, waiting);
    uploads_[job.id] = upload(key, want, waiting);
    pending_[key] = job.id;
    ++pendingPaths_[want.path];
    std::lock_guard<std::mutex> lock(mu_);
    jobs_.push_back(std::move(job));
    if (workers_.empty() && threads_) {
        // Two to four threads: enough to make a scene's pictures within a fade, while the main
        // thread keeps a core for itself.
        unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
        for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
    }
    cv_.notify_one();
}

void Textures::waitFor(const std::string& key) {
    auto t0 = std::chrono::steady_clock::now();
    if (pending_.count(key)) ++waits_;
    while (pending_.count(key)) {
        std::uint64_t id = pending_[key];
        Job mine;
        {
            std::unique_lock<std::mutex> lock(mu_);
            auto q = std::find_if(jobs_.begin(), jobs_.end(), [id](const Job& j) { return j.id == id; });
            if (q != jobs_.end()) {
                // Not begun yet: quicker made here than after the jobs before it.
                mine = std::move(*q);
                jobs_.erase(q);
            } else if (done_.empty()) {
                doneCv_.wait(lock, [this] { return !done_.empty() || stop_; });
            }
        }
        if (mine.id) {
            ++mainRasters_;
            makeBands(mine, [this](const Band& b) {
                takeBand(b);
                return true;
            });
        }
        collectDone(1e9);
    }
    workMs_ += msSince(t0);
}

void Textures::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mu_);
            cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        bool ok = true;
        makeBands(job, [this, &ok](const Band& b) {
            std::size_t bytes = b.pixels ? bytesOf(b.pixels->w, b.pixels->h) : 0;
            std::unique_lock<std::mutex> lock(mu_);
            // Bands the main thread has not taken yet are memory: beyond a few, wait for it.
            cv_.wait(lock, [this] { return stop_ || doneBytes_ < kDoneBytes; });
            if (stop_) {
                if (b.pixels) SDL_FreeSurface(b.pixels);
                ok = false;
                return false;
            }
            doneBytes_ += bytes;
            done_.push_back(b);
            doneCv_.notify_all();
            return true;
        });
        bool idle = false;
        {
            std::lock_guard<std::mutex> lock(mu_);
            idle = ok && jobs_.empty();
        }
        // The scratch of making pictures is freed in the workers' own heaps: give those pages back
        // once the work is done (here, off the main thread: a trim takes milliseconds), rather than
        // keep them as resident memory for the rest of the run.
#ifdef __GLIBC__
        if (idle) malloc_trim(0);
#else
        (void)idle;  // only glibc can give the pages back
#endif
    }
}

void Textures::workBetweenFrames(double budgetMs) {
    auto t0 = std::chrono::steady_clock::now();
    while (msSince(t0) < budgetMs) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (jobs_.empty()) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        makeBands(job, [this](const Band& b) {
            if (b.last) ++workerRasters_;
            takeBand(b);
            return true;
        });
    }
    workMs_ += msSince(t0);
}

void Textures::collectDone(double budgetMs) {
    auto t0 = std::chrono::steady_clock::now();
    bool any = false;
    for (;;) {
        Band b;
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (done_.empty()) break;
            b = done_.front();
            done_.pop_front();
            doneBytes_ -= std::min(doneBytes_, b.pixels ? bytesOf(b.pixels->w, b.pixels->h) : 0);
        }
        cv_.notify_all();
        if (b.last) ++workerRasters_;
        takeBand(b);
        any = true;
        if (msSince(t0) > budgetMs) break;
    }
    if (any) workMs_ += msSince(t0);
}

}  // namespace raduga
