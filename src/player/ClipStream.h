#pragma once
// A long clip played from its file: Ogg Vorbis decoded a few thousand frames at a time on the
// audio thread, resampled to the device's rate (times the pitch) and spread over its channels.
// What is held is the decoder's state and one small buffer, whatever the clip's length.
//
// The mixer opens one per voice before the channel that plays it starts, and frees it only after
// that channel has let it go under the device's lock, so the audio thread is the only one that
// reads or moves the file while it sounds; the pitch and the finished flag cross threads as atomics.
// Short clips are decoded whole through it too, on the main thread.
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace raduga {

class ClipStream {
public:
    /// Opens path (through SDL's file reading, so packaged assets work too) at `seconds` into it;
    /// nullptr when it is not Ogg Vorbis or cannot be read.
    static std::unique_ptr<ClipStream> open(const std::string& path, int deviceRate, int deviceChannels, double seconds,
                                            bool loop, float pitch);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    /// Writes `frames` frames of signed 16-bit samples at the device's rate and channels (audio thread).
    /// Past the end of a clip that does not loop, silence. Returns the frames of the clip written.
    std::size_t fill(Sint16* out, std::size_t frames);
    void setPitch(float pitch) { pitch_.store(pitch, std::memory_order_relaxed); }
    /// The end was reached (never for a loop).
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    /// Seconds into the file of the sample playing now (wrapping with a loop).
    double seconds() const { return at_.load(std::memory_order_relaxed); }
    int deviceChannels() const { return deviceChannels_; }
    /// Bytes of decoded samples held.
    std::size_t bufferBytes() const { return buf_.capacity() * sizeof(Sint16); }

private:
    ClipStream() = default;
    /// Keeps the frame under the cursor and decodes after it; false at the end with nothing added.
    bool refill();

    OggVorbis_File vf_{};
    bool vfOpen_ = false;
    int rate_ = 44100, channels_ = 2;              // the file's
    int deviceRate_ = 44100, deviceChannels_ = 2;  // what is written
    bool loop_ = false;
    std::vector<Sint16> buf_;   // decoded frames, interleaved
    std::size_t have_ = 0;      // frames in buf_
    double pos_ = 0;            // the cursor in buf_, in frames
    ogg_int64_t bufStart_ = 0;  // the file's frame at buf_[0], counting on over a loop's restarts
    ogg_int64_t total_ = 0;     // the file's length in frames
    std::atomic<float> pitch_{1};
    std::atomic<bool> finished_{false};
    std::atomic<double> at_{0};
};

}  // namespace raduga
