// The browser's sound on Web Audio: each effect decoded once into a buffer and every copy played as a source of
// its own; the song as one looping source at the music's gain. Browsers let sound start only after the
// player's first click or key: the page makes the audio context in its start click and hands it over as
// Module.brambulonAudioContext.
#include <emscripten.h>

#include <algorithm>

#include "audio/audio_output.h"
#include "audio/mix_levels.h"

namespace audio {

namespace {

// Makes the shared state once, using the context the page handed over or else creating one, and
// returns 0 only when the browser has neither AudioContext name. Every call resumes a suspended
// context, so a context made before the player's first gesture can still start later.
EM_JS(int, WebAudioOpen, (), {
    if (!Module.brambulonSound) {
        var ctx = Module.brambulonAudioContext;
        if (!ctx) {
            var Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) return 0;
            ctx = new Context();
        }
        Module.brambulonSound = {ctx : ctx, waves : [], song : null};
    }
    if (Module.brambulonSound.ctx.state === 'suspended') Module.brambulonSound.ctx.resume();
    return 1;
});

// Each index gets a record even with no data, so Play finds it and returns for want of a buffer.
// Decoding is asynchronous: until it ends the buffer is null and Play does nothing, and a failed
// decode leaves it null. slice copies the bytes out of the heap, because decodeAudioData detaches
// the buffer it is given.
EM_JS(void, WebAudioPrepare, (int index, const std::uint8_t* bytes, int size, int max_copies, int looped), {
    var sound = Module.brambulonSound;
    if (!sound) return;
    var wave = {buffer : null, copies : [], max : max_copies, looped : looped != 0};
    sound.waves[index] = wave;
    if (size <= 0) return;
    var data = HEAPU8.slice(bytes, bytes + size).buffer;
    sound.ctx.decodeAudioData(data, function(buffer) { wave.buffer = buffer; }, function() {});
});

EM_JS(void, WebAudioRelease, (), {
    var sound = Module.brambulonSound;
    if (!sound) return;
    sound.waves.forEach(function(w) { if (w) w.copies.forEach(function(c) { try { c.stop(); } catch (e) {} }); });
    sound.waves = [];
});

EM_JS(void, WebAudioPlay, (int index), {
    var sound = Module.brambulonSound;
    var wave = sound && sound.waves[index];
    if (!wave || !wave.buffer) return;
    // As many copies as the item allows already sound: the oldest starts again, and is now the newest.
    if (wave.max > 0 && wave.copies.length >= wave.max) {
        // Example: with a limit of 2 and two copies sounding, the first is shifted out and stopped
        // and the new one pushed, leaving two; a limit of 0 sets none.
        var oldest = wave.copies.shift();
        try { oldest.stop(); } catch (e) {}
    }
    var source = sound.ctx.createBufferSource();
    source.buffer = wave.buffer;
    source.loop = wave.looped;
    source.connect(sound.ctx.destination);
    source.onended = function() {
        // A copy already shifted out or cleared by a stop is no longer listed, so indexOf gives -1
        // and nothing is spliced.
        var i = wave.copies.indexOf(source);
        if (i >= 0) wave.copies.splice(i, 1);
    };
    wave.copies.push(source);
    source.start();
});

EM_JS(void, WebAudioStop, (int index), {
    var sound = Module.brambulonSound;
    var wave = sound && sound.waves[index];
    if (!wave) return;
    wave.copies.forEach(function(c) { try { c.stop(); } catch (e) {} });
    wave.copies = [];
});

// Reads the song from the Emscripten file system and returns 0 when it cannot be read. Decoding
// goes on afterwards: if PlaySong already ran, the callback starts the song once the buffer is
// ready.
EM_JS(int, WebAudioOpenSong, (const char* path), {
    var sound = Module.brambulonSound;
    var bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (e) {
        return 0;
    }
    var song = {buffer : null, source : null, playing : false};
    sound.song = song;
    sound.ctx.decodeAudioData(bytes.buffer, function(buffer) {
        song.buffer = buffer;
        if (song.playing) Module.brambulonStartSong(song);
    }, function() {});
    return 1;
});

EM_JS(void, WebAudioPlaySong, (double gain), {
    var sound = Module.brambulonSound;
    var song = sound && sound.song;
    if (!song) return;
    song.gain = gain;
    song.playing = true;
    Module.brambulonStartSong = function(s) {
        if (s.source) try { s.source.stop(); } catch (e) {}
        var g = sound.ctx.createGain();
        g.gain.value = s.gain;
        g.connect(sound.ctx.destination);
        s.source = sound.ctx.createBufferSource();
        s.source.buffer = s.buffer;
        s.source.loop = true;
        s.source.connect(g);
        s.source.start();
    };
    // A song still being decoded starts once it is ready.
    if (song.buffer) Module.brambulonStartSong(song);
});

EM_JS(void, WebAudioCloseSong, (), {
    var sound = Module.brambulonSound;
    if (!sound || !sound.song) return;
    sound.song.playing = false;
    if (sound.song.source) try { sound.song.source.stop(); } catch (e) {}
    sound.song = null;
});

class WebAudioOutput final : public AudioOutput {
public:
    void PrepareWave(int index, const assets::WaveItem& item) override {
        if (index < 0 || !open_) return;
        const auto& file = item.WaveFile();
        // An item without wave data is passed with size 0, which registers an empty slot; a
        // negative playing limit is passed as 0, meaning no limit.
        WebAudioPrepare(index, file.data(), item.HasWave() ? static_cast<int>(file.size()) : 0,
                        std::max(item.MaxPlayingCount(), 0), item.Looped() ? 1 : 0);
    }
    void ReleaseWaves() override { WebAudioRelease(); }
    bool OpenDevice(std::string* error) override {
        // OpenSong calls this again, so an existing context is reused and resumed rather than
        // replaced.
        open_ = WebAudioOpen() != 0;
        if (!open_ && error) *error = "this browser has no Web Audio";
        return open_;
    }
    void PlayWave(int index, const assets::WaveItem&) override {
        if (open_) WebAudioPlay(index);
    }
    void StopWave(int index) override {
        if (open_) WebAudioStop(index);
    }
    bool OpenSong(std::int32_t, const std::string& path, std::string* error) override {
        // A song open before is stopped and dropped first.
        CloseSong();
        if (!OpenDevice(error)) return false;
        if (WebAudioOpenSong(path.c_str()) == 0) {
            if (error) *error = "cannot open " + path;
            return false;
        }
        song_open_ = true;
        return true;
    }
    bool PlaySong(std::string* error) override {
        if (!song_open_) {
            if (error) *error = "no song is open";
            return false;
        }
        WebAudioPlaySong(kMusicGain);
        return true;
    }
    void CloseSong() override {
        if (open_) WebAudioCloseSong();
        song_open_ = false;
    }

private:
    bool open_ = false;
    bool song_open_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakerOutput() { return std::make_unique<WebAudioOutput>(); }

}  // namespace audio
