// SPDX-License-Identifier: GPL-3.0-or-later
#include "cues.h"

#include "paint_kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace artgen {

namespace {

// Makes the sound files for the cues, by synthesis from oscillators, filters and noise, or by
// running espeak and reading back what it wrote. Sounds are buffers of float samples at
// kSampleRate, mixed together with add, shaped with fade and brought to one loudness by level
// before they are written. write_cues tries synthesis first, then speech, then a two-note chime,
// and stores 16-bit PCM. write_spoken_cues writes only speech, packed as IMA ADPCM. read_wav takes
// in both formats and is also how the espeak results come back in.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTargetDb = -17.0; // loudness every cue is brought to
// Speech and chimes are held to this length. Synthesised cues are not: the wheel runs for 9
// seconds.
constexpr double kMaxShortSeconds = 1.9;

int samples_for(double seconds) {
    return int(std::lround(seconds * kSampleRate));
}

// ---- small signal toolkit ------------------------------------------------------------------

struct Resonator {
    // b1, b2 and gain are set by tune; y1 and y2 are the last two outputs. The filter carries
    // memory, so each voice needs its own.
    double b1 = 0, b2 = 0, gain = 0, y1 = 0, y2 = 0;
    void tune(double freq, double bandwidth) {
        // The pole radius. A narrower bandwidth brings r nearer to 1 and makes the filter ring
        // longer; a positive bandwidth keeps r below 1, without which the output would grow
        // without end.
        const double r = std::exp(-kPi * bandwidth / kSampleRate);
        b1 = 2 * r * std::cos(2 * kPi * freq / kSampleRate);
        b2 = -r * r;
        // Narrow filters build up more at their centre, so their input is scaled down more.
        gain = 1 - r;
    }
    double step(double x) {
        const double y = gain * x + b1 * y1 + b2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A band-pass section (constant peak gain), for noises with a clear pitch region.
struct BandPass {
    // The coefficient of the previous input is zero in this kind of filter, which is why there is
    // no b1 although x1 is kept.
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double freq, double q) {
        const double w = 2 * kPi * freq / kSampleRate, alpha = std::sin(w) / (2 * q);
        // All coefficients are divided by a0 once here, so step needs no division.
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double step(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be moved on first; the other way round x2 would receive the new
        // input.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

struct OnePole {
    // y is both the filter's memory and its latest output, and noise_burst reads it directly.
    double a = 0, y = 0;
    explicit OnePole(double cutoff) : a(1 - std::exp(-2 * kPi * cutoff / kSampleRate)) {}
    double low(double x) { return y += a * (x - y); }
};

// Mixes s into a buffer from sample at onwards. The target grows when needed but never shrinks: 50
// samples added at 80 to a buffer of 100 make it 130 long. A negative position drops the sound.
// Sums may pass 1.0 here; level deals with that later.
void add(Samples& into, const Samples& s, int at, double gain = 1.0) {
    if (at < 0)
        return;
    if (into.size() < s.size() + size_t(at))
        into.resize(s.size() + size_t(at), 0.0f);
    for (size_t i = 0; i < s.size(); ++i)
        into[size_t(at) + i] += float(s[i] * gain);
}

void fade(Samples& s, double in_s, double out_s) {
    // Both ramps are cut to the buffer's length, so short sounds are fine, and a ramp of zero
    // samples skips its loop and never divides by zero.
    const size_t in = std::min(s.size(), size_t(samples_for(in_s)));
    const size_t out = std::min(s.size(), size_t(samples_for(out_s)));
    for (size_t i = 0; i < in; ++i)
        s[i] *= float(double(i) / in);
    // Counts back from the end, so the very last sample becomes exactly zero and the cue stops
    // without a click.
    for (size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= float(double(i) / out);
}

void trim_silence(Samples& s, double threshold) {
    size_t first = 0, last = s.size();
    while (first < s.size() && std::fabs(s[first]) < threshold)
        ++first;
    while (last > first && std::fabs(s[last - 1]) < threshold)
        --last;
    // Keeps up to 10 ms before the first loud sample and 40 ms after the last, so that soft
    // beginnings and endings of words are not cut off.
    const size_t lead = std::min(first, size_t(samples_for(0.01)));
    const size_t tail = std::min(s.size() - last, size_t(samples_for(0.04)));
    s = Samples(s.begin() + long(first - lead), s.begin() + long(last + tail));
}

// Brings a cue to the common loudness, rounding off peaks that would clip.
void level(Samples& s) {
    if (s.empty())
        return;
    const double now = loudness_db(s);
    // The difference in decibels as a factor: a cue at -23 dB needs 6 dB more to reach -17, which
    // is 10^0.3, about 2.
    const double gain = std::pow(10.0, (kTargetDb - now) / 20.0);
    for (float& v : s) {
        const double x = v * gain;
        // Up to 0.7 the signal is only scaled. Above that tanh bends it over without a corner: 1.0
        // becomes 0.7 + 0.3 * tanh(1), about 0.93. The 0.97 below is the final ceiling, and
        // copysign restores the sign.
        const double knee = 0.7;
        const double a = std::fabs(x);
        const double y = a <= knee ? a : knee + (1 - knee) * std::tanh((a - knee) / (1 - knee));
        v = float(std::copysign(std::min(y, 0.97), x));
    }
}

// ---- synthesised cues ----------------------------------------------------------------------

double note_hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A brassy tone: harmonics that brighten as the note swells, with a little vibrato.
Samples brass(double hz, double seconds, double brightness) {
    Samples s(size_t(samples_for(seconds)));
    // The phase is summed sample by sample, because the vibrato changes the frequency all the
    // time; computing it from t would make the wave jump.
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.03);
        // Reaches zero at the end of the note. Rounding of the length can carry t slightly past
        // seconds, hence the max with 0 in the next line.
        const double release = std::min(1.0, (seconds - t) / 0.08);
        const double env = attack * std::max(0.0, release) * (0.85 + 0.15 * std::exp(-t * 6));
        const double vib = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.2);
        phase += 2 * kPi * hz * vib / kSampleRate;
        double v = 0;
        for (int k = 1; k <= 12; ++k) {
            // Stops before half the sample rate, beyond which a harmonic would fold back as a
            // false lower tone.
            if (hz * k > kSampleRate / 2.2)
                break;
            // The exponent falls as the attack rises. At brightness 1 the second harmonic grows
            // from 2^-1.6, about 0.33, to 2^-0.9, about 0.54, which gives the swelling brass
            // sound.
            const double amp = std::pow(double(k), -(1.6 - 0.7 * brightness * attack));
            v += amp * std::sin(k * phase);
        }
        s[i] = float(v * env * 0.3);
    }
    return s;
}

Samples noise_burst(Noise& n, double seconds, double decay, double cutoff_lo, double cutoff_hi) {
    Samples s(size_t(samples_for(seconds)));
    // The names cross over: lo takes the upper cutoff and removes what is above it, while hi
    // follows what lies below the lower cutoff so that it can be subtracted. What remains is the
    // band between the two.
    OnePole lo(cutoff_hi), hi(cutoff_lo);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double x = n.range(-1, 1);
        const double band = lo.low(x) - hi.low(lo.y);
        s[i] = float(band * std::exp(-t * decay));
    }
    return s;
}

Samples theme() {
    Samples out;
    // Seconds per beat. The note tables count in beats: the closing notes at beat 16 start at 2.56
    // s.
    const double beat = 0.16;
    struct N {
        int midi;
        double at, len;
    };
    // A fanfare in C: a rising call, an answer, and a held chord with a drum roll.
    const std::vector<N> melody = {{67, 0, 1},  {72, 1, 1},  {76, 2, 1},  {79, 3, 2},  {76, 5, 1},
                                   {79, 6, 4},  {81, 10, 1}, {79, 11, 1}, {77, 12, 1}, {76, 13, 1},
                                   {74, 14, 1}, {76, 15, 1}, {72, 16, 8}};
    // The extra 0.02 s makes a one-beat melody note last 0.172 s, a little over the beat, so
    // successive notes run into each other. The harmony and bass lack it and are duller, with
    // lower brightness.
    for (const N& n : melody)
        add(out, brass(note_hz(n.midi), n.len * beat * 0.95 + 0.02, 1.0), samples_for(n.at * beat),
            1.0);
    const std::vector<N> harmony = {{64, 3, 2},  {64, 6, 4},  {65, 10, 2}, {67, 12, 2},
                                    {67, 14, 2}, {64, 16, 8}, {67, 16, 8}};
    for (const N& n : harmony)
        add(out, brass(note_hz(n.midi), n.len * beat * 0.95, 0.6), samples_for(n.at * beat), 0.6);
    for (const N& n :
         std::vector<N>{{48, 0, 3}, {43, 3, 3}, {48, 6, 4}, {41, 10, 2}, {43, 12, 4}, {36, 16, 8}})
        add(out, brass(note_hz(n.midi), n.len * beat * 0.95, 0.3), samples_for(n.at * beat), 0.8);
    Noise n(11);
    // The hits start at 1.92 s and come every 25 ms, the last at 2.545 s, just ahead of the chord
    // at 2.56 s. Their gain climbs from 0.08 to 0.33.
    for (int i = 0; i < 26; ++i) // snare roll into the last chord
        add(out, noise_burst(n, 0.06, 60, 900, 6000), samples_for(12 * beat + i * 0.025),
            0.08 + 0.01 * i);
    add(out, noise_burst(n, 1.2, 3.5, 3000, 10000), samples_for(16 * beat), 0.5); // cymbal
    fade(out, 0.005, 0.25);
    return out;
}

// A coin clink: inharmonic partials of a small metal disc, quickly damped.
Samples clink(Noise& n, double hz, double level_) {
    Samples s(size_t(samples_for(0.35)));
    const double ratios[] = {1.0, 2.32, 4.25, 6.63};
    double phases[4];
    // Random starting phases keep the clinks from all having the same wave shape.
    for (double& p : phases)
        p = n.range(0, 2 * kPi);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        double v = 0;
        // Higher partials are weaker and die sooner: decay rates 14, 23, 32 and 41, levels 1, 1/2,
        // 1/3 and 1/4.
        for (int k = 0; k < 4; ++k)
            v += std::sin(phases[k] + 2 * kPi * hz * ratios[k] * t) * std::exp(-t * (14 + 9 * k)) /
                 (1 + k);
        // A tick of noise over the first 60 samples stands for the moment of contact.
        v += (i < 60 ? n.range(-1, 1) * 0.6 * (1 - i / 60.0) : 0);
        s[i] = float(v * level_);
    }
    return s;
}

Samples jingle(int coins, double seconds, bool bell) {
    Noise n(coins * 7 + 3);
    Samples out(size_t(samples_for(seconds)), 0.0f);
    for (int i = 0; i < coins; ++i) {
        // The power crowds the coins towards the start: a draw of 0.5 becomes 0.41, which is 0.16
        // s in a jingle of 0.8 s. Subtracting 0.4 leaves room for a whole clink of 0.35 s, so
        // seconds must be more than 0.4.
        const double at = std::pow(n.unit(), 1.3) * (seconds - 0.4);
        add(out, clink(n, n.range(1800, 3600), n.range(0.4, 1.0)), samples_for(at));
    }
    if (bell) {
        // The payout bell rings over the coins.
        for (int r = 0; r < 10; ++r) {
            Samples ding(size_t(samples_for(0.3)));
            for (size_t i = 0; i < ding.size(); ++i) {
                const double t = double(i) / kSampleRate;
                ding[i] =
                    float((std::sin(2 * kPi * 1320 * t) + 0.5 * std::sin(2 * kPi * 3300 * t)) *
                          std::exp(-t * 9) * 0.5);
            }
            add(out, ding, samples_for(r * 0.12));
        }
    }
    // The length is settled before the fade, so that the ramp lands on the real last sample.
    out.resize(size_t(samples_for(seconds)));
    fade(out, 0.002, 0.2);
    return out;
}

Samples pull_arm() {
    Noise n(5);
    Samples out(size_t(samples_for(0.95)), 0.0f);
    double at = 0.02;
    for (int i = 0; i < 14; ++i) { // the ratchet as the arm goes down
        add(out, noise_burst(n, 0.018, 260, 1500, 7000), samples_for(at), 0.9);
        add(out, clink(n, 2600 + 40 * i, 0.15), samples_for(at));
        // The clicks speed up, from 34 ms apart to about 24 ms. After fourteen of them at stands
        // near 0.42 s, and the clunk that follows is placed from there, so a change to the ratchet
        // moves it too.
        at += 0.034 - 0.0008 * i;
    }
    // The clunk at the bottom: a heavy low thump with a metal knock.
    Samples thump(size_t(samples_for(0.4)));
    for (size_t i = 0; i < thump.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The pitch starts at about 130 Hz and settles at 70 Hz within a fraction of a second,
        // which makes the hit sound heavy.
        thump[i] = float(std::sin(2 * kPi * (70 + 60 * std::exp(-t * 30)) * t) * std::exp(-t * 11));
    }
    add(out, thump, samples_for(at + 0.02), 1.2);
    add(out, noise_burst(n, 0.12, 40, 150, 2500), samples_for(at + 0.02), 1.5);
    add(out, clink(n, 900, 0.5), samples_for(at + 0.03));
    out.resize(size_t(samples_for(0.95)));
    fade(out, 0.002, 0.1);
    return out;
}

Samples wheel() {
    const double seconds = 9.0;
    Noise n(23);
    Samples out(size_t(samples_for(seconds)), 0.0f);
    OnePole rumble_lo(180);
    // Two equal sections in a row give steeper sides than one. They need separate objects since
    // each keeps its own memory.
    BandPass roll_a(1100, 0.9), roll_b(1100, 0.9);
    OnePole roll_air(4000);
    double lap_phase = 0;
    const double drop = 5.6; // the ball leaves the track and falls among the frets
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The rumble fades as the wheel slows but never below 0.3 of its strength, so there is
        // still sound under the bounces.
        const double rumble = rumble_lo.low(n.range(-1, 1)) * 2.5 * std::max(0.3, 1 - t / seconds);
        // The ball's whir, pulsing once a lap and slowing as it runs out.
        const double laps_per_s = 3.2 * std::exp(-t / 4.0);
        lap_phase += 2 * kPi * laps_per_s / kSampleRate;
        const double band = roll_air.low(roll_b.step(roll_a.step(n.range(-1, 1)))) * 3.0;
        // Four factors: the pulse once a lap, a 0.3 s start, a slow loss of strength, and silence
        // from the drop onwards.
        const double roll = t < drop ? band * (0.55 + 0.45 * std::sin(lap_phase)) *
                                           std::min(1.0, t / 0.3) * (0.6 + 0.4 * (1 - t / drop))
                                     : 0;
        out[i] = float(rumble * 0.5 + roll * 1.2);
    }
    // Bounces among the frets, then the rattle as it settles in a pocket.
    double at = drop;
    double gap = 0.16;
    double strength = 1.0;
    // Gap and strength both lose a tenth per bounce. Strength falls under 0.05 after 29 bounces
    // (0.9^29 is about 0.047), so the loop ends even if time is left; the time limit leaves room
    // for the last clink.
    while (at < seconds - 0.5 && strength > 0.05) {
        add(out, clink(n, n.range(1500, 2600), 0.5 * strength), samples_for(at));
        add(out, noise_burst(n, 0.03, 120, 800, 6000), samples_for(at), 1.2 * strength);
        at += gap * n.range(0.6, 1.4);
        gap *= 0.9;
        strength *= 0.9;
    }
    out.resize(size_t(samples_for(seconds)));
    fade(out, 0.3, 0.6);
    return out;
}

// One voice of a crowd: a buzzing glottal pulse through three vowel formants.
struct Vowel {
    // The three formant frequencies in Hz, which crowd_voice gives to its three resonators.
    double f1, f2, f3;
};

Samples crowd_voice(Noise& n, const Vowel& v, double seconds, double f0, double glide,
                    double breath) {
    Samples s(size_t(samples_for(seconds)));
    Resonator r1, r2, r3;
    const double spread = n.range(0.92, 1.1); // different throats
    r1.tune(v.f1 * spread, 90);
    r2.tune(v.f2 * spread, 110);
    r3.tune(v.f3 * spread, 160);
    OnePole tilt(3500);
    double phase = 0, last = 0;
    const double vib_rate = n.range(4.5, 6.5);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double u = t / seconds;
        // Glide bends the pitch up in the middle and lets it sink at the end: 0.3 gives 1.28 times
        // f0 halfway and 0.955 times at the close. A negative glide dips first and ends slightly
        // above f0.
        const double pitch = f0 * (1 + glide * std::sin(kPi * u) - 0.15 * glide * u) *
                             (1 + 0.012 * std::sin(2 * kPi * vib_rate * t));
        phase += pitch / kSampleRate;
        // Keeps the phase within 0 to 1, which the test for the open part of the pulse below
        // relies on.
        phase -= std::floor(phase);
        // Half a sine during 40 % of each period, then nothing. Its average is about 0.255, so
        // taking off 0.25 removes nearly all of the constant offset.
        const double pulse = (phase < 0.4 ? std::sin(kPi * phase / 0.4) : 0) - 0.25;
        // The pulse's first difference gives the brightness of an open, shouting voice.
        const double shaped = tilt.low(pulse);
        const double src = (shaped - 0.85 * last) + breath * n.range(-1, 1);
        last = shaped;
        // The gentle start and end of each voice are done here, as the voices begin and stop at
        // different moments.
        const double env = std::min(1.0, t / 0.12) * std::min(1.0, (seconds - t) / 0.25);
        s[i] = float((r1.step(src) * 1.0 + r2.step(src) * 1.1 + r3.step(src) * 0.8) * env);
    }
    return s;
}

Samples crowd(const Vowel& v, double seconds, double glide, std::uint32_t seed, int voices) {
    Noise n(seed);
    Samples out(size_t(samples_for(seconds)), 0.0f);
    for (int i = 0; i < voices; ++i) {
        // One voice in three is high, beginning with the first: 6 out of 16.
        const bool high = i % 3 == 0;
        const double f0 = high ? n.range(190, 260) : n.range(95, 150);
        const double start = n.range(0, 0.18);
        // The late start is taken off the voice's length as well, so each voice ends within the
        // crowd's duration.
        add(out,
            crowd_voice(n, v, seconds - start - n.range(0, 0.15), f0, glide * n.range(0.7, 1.3),
                        0.15),
            samples_for(start));
    }
    out.resize(size_t(samples_for(seconds)));
    fade(out, 0.02, 0.2);
    return out;
}

Samples cheer() {
    // Kept just below kMaxShortSeconds. The second crowd ends at 1.7 s and the last clap starts by
    // 1.75 s.
    const double seconds = 1.85;
    Samples out = crowd({700, 1500, 2600}, seconds, 0.35, 41, 18);
    add(out, crowd({320, 900, 2300}, 1.6, 0.5, 43, 8), samples_for(0.1), 0.8); // a few "woo"s
    Noise n(47);
    for (int i = 0; i < 90; ++i) { // applause
        const double at = n.range(0.05, seconds - 0.1);
        add(out, noise_burst(n, 0.03, 140, 600, 5000), samples_for(at), n.range(0.3, 0.8));
    }
    out.resize(size_t(samples_for(seconds)));
    fade(out, 0.01, 0.3);
    return out;
}

Samples chime(const QString& name) {
    // Without a speaking voice every announcement still gets its own two notes.
    const uint h = qHash(name);
    // The first note is 72 to 78 and the second lies 3 to 7 semitones higher: a hash of 17 gives
    // 75 and 80. That makes 35 pairs, so two names can share one. The notes depend only on the
    // hash.
    const int a = 72 + int(h % 7), b = a + 3 + int((h / 7) % 5);
    Samples out;
    for (int k = 0; k < 2; ++k) {
        Samples tone(size_t(samples_for(0.35)));
        for (size_t i = 0; i < tone.size(); ++i) {
            const double t = double(i) / kSampleRate;
            const double f = note_hz(k ? b : a);
            tone[i] = float((std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t)) *
                            std::exp(-t * 6));
        }
        add(out, tone, samples_for(k * 0.16));
    }
    fade(out, 0.003, 0.05);
    return out;
}

// An empty result means that the cue is not synthesised, and write_cues then turns to speech. The
// names must match those in cue_names() exactly.
Samples synthesised(const QString& cue) {
    if (cue == QLatin1String("theme"))
        return theme();
    if (cue == QLatin1String("jingle1"))
        return jingle(7, 0.8, false);
    if (cue == QLatin1String("jingle2"))
        return jingle(30, 1.85, true);
    if (cue == QLatin1String("pullarm"))
        return pull_arm();
    if (cue == QLatin1String("roullete"))
        return wheel();
    if (cue == QLatin1String("bigcheer"))
        return cheer();
    // The two crowds differ in vowel and direction: this one rises with a positive glide, the next
    // one falls.
    if (cue == QLatin1String("ooh"))
        return crowd({330, 820, 2300}, 1.3, 0.3, 31, 16);
    if (cue == QLatin1String("ahh"))
        return crowd({760, 1150, 2500}, 1.3, -0.25, 37, 16);
    return {};
}

bool write_file(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an existing file untouched. commit also reports earlier write errors, which is why
    // the result of write is not looked at.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

// Reads the lowest byte first. Without the uchar casts, bytes from 0x80 up could extend their sign
// into the higher ones. The caller has to check that four bytes are there.
quint32 le32(const QByteArray& b, qsizetype at) {
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 |
           quint32(uchar(b[at + 2])) << 16 | quint32(uchar(b[at + 3])) << 24;
}

quint16 le16(const QByteArray& b, qsizetype at) {
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}

} // namespace

double loudness_db(const Samples& s) {
    // Mean power of the 50 ms windows that are not near silence, in dB of full scale.
    const size_t win = size_t(samples_for(0.05));
    std::vector<double> powers;
    // Only whole windows count; a remainder shorter than 50 ms is left out, and a sound with no
    // whole window gets -120.
    for (size_t at = 0; at + win <= s.size(); at += win) {
        double sum = 0;
        for (size_t i = at; i < at + win; ++i)
            sum += double(s[i]) * s[i];
        powers.push_back(sum / win);
    }
    if (powers.empty())
        return -120.0;
    // Windows more than 20 dB below the loudest one are ignored, so pauses and decaying tails do
    // not make a cue seem quieter than it is. In complete silence no window passes the test, and
    // the result is -120.
    const double loudest = *std::max_element(powers.begin(), powers.end());
    double sum = 0;
    int count = 0;
    for (double pw : powers)
        if (pw > loudest * 0.01) {
            sum += pw;
            ++count;
        }
    // A steady level of 0.1 has a power of 0.01 and gives -20 dB.
    return count ? 10 * std::log10(std::max(sum / count, 1e-12)) : -120.0;
}

QByteArray wav_bytes(const Samples& s) {
    QByteArray b;
    // Writes the lowest byte first, as WAV files require, whatever the machine's own order is.
    auto put = [&b](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    const quint32 data = quint32(s.size() * 2);
    b.append("RIFF");
    // The size field counts what follows it: the 44-byte header less its first 8 bytes, plus the
    // samples.
    put(36 + data, 4);
    b.append("WAVEfmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kSampleRate, 4);
    // Bytes per second, with two bytes per sample; the next two values are the bytes per frame and
    // the bits per sample.
    put(kSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    b.append("data");
    put(data, 4);
    // Clamping comes first because a value past full scale would wrap round to the opposite sign.
    // The cast through quint16 keeps negative numbers in two's complement: -1.0 is stored as
    // 0x8001.
    for (float v : s)
        put(quint32(quint16(qint16(std::lround(std::clamp(double(v), -1.0, 1.0) * 32767)))), 2);
    return b;
}

namespace {

// IMA ADPCM as WAVE_FORMAT_IMA_ADPCM files carry it: blocks of kImaBlockBytes, each a header
// (the first sample as it is, the step index) and then two samples to a byte, low nibble first.
constexpr int kImaBlockBytes = 256;
// 252 bytes of two samples each, plus the one in the header, make 505.
constexpr int kImaBlockSamples = (kImaBlockBytes - 4) * 2 + 1;
// How far the step index moves after each nibble. Small magnitudes lower it, large ones raise it
// quickly; the sign bit has no influence, so both halves are equal.
constexpr int kImaIndexSteps[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kImaSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

struct ImaState {
    // The value last decoded and the position in kImaSteps. The index must stay within 0 to 88.
    int predictor = 0, index = 0;
    // Takes one nibble as the decoder does.
    void step(int nibble) {
        const int s = kImaSteps[index];
        // The magnitude bits stand for a whole, a half and a quarter step, on top of a fixed
        // eighth. At index 0 the step is 7, so nibble 7 adds 0 + 7 + 3 + 1 = 11 and moves the
        // index to 8.
        int diff = s >> 3;
        if (nibble & 4)
            diff += s;
        if (nibble & 2)
            diff += s >> 1;
        if (nibble & 1)
            diff += s >> 2;
        predictor = std::clamp(predictor + ((nibble & 8) ? -diff : diff), -32768, 32767);
        index = std::clamp(index + kImaIndexSteps[nibble], 0, 88);
    }
    // Finds the nibble by taking off the step, its half and its quarter in turn. With predictor 0
    // and index 0, sample 10 gives 6: 10 - 7 leaves 3, and 3 - 3 leaves 0.
    int encode(int sample) {
        int delta = sample - predictor;
        int nibble = 0;
        if (delta < 0) {
            nibble = 8;
            delta = -delta;
        }
        int s = kImaSteps[index];
        for (int bit = 4; bit; bit >>= 1, s >>= 1)
            if (delta >= s) {
                nibble |= bit;
                delta -= s;
            }
        // Runs the decoder's own step, so the next difference is measured from what a player will
        // have, and rounding errors do not pile up.
        step(nibble);
        return nibble;
    }
};

qint16 pcm16(float v) {
    return qint16(std::lround(std::clamp(double(v), -1.0, 1.0) * 32767));
}

} // namespace

QByteArray ima_adpcm_wav_bytes(const Samples& s) {
    QByteArray body;
    ImaState state;
    // SDL drops a short last block: the last one is filled up with silence, and the fact chunk
    // tells the true length.
    const size_t blocks = (s.size() + kImaBlockSamples - 1) / kImaBlockSamples;
    // Past the end of the sound this returns silence, which fills the last block.
    const auto sample = [&s](size_t i) { return i < s.size() ? pcm16(s[i]) : qint16(0); };
    for (size_t first = 0; first < blocks * kImaBlockSamples; first += kImaBlockSamples) {
        // Each block starts from an exact sample, so it can be decoded on its own. The index
        // carries on from the block before and is stored in the header for that reason.
        state.predictor = sample(first);
        body.append(char(state.predictor & 0xFF));
        body.append(char((state.predictor >> 8) & 0xFF));
        body.append(char(state.index));
        body.append('\0');
        for (size_t i = first + 1; i < first + kImaBlockSamples; i += 2)
            body.append(char(state.encode(sample(i)) | state.encode(sample(i + 1)) << 4));
    }
    QByteArray b;
    auto put = [&b](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    const quint32 data = quint32(body.size());
    b.append("RIFF");
    // 4 bytes for "WAVE", 28 for the fmt chunk, 12 for the fact chunk, 8 for the data chunk's
    // header, then the data and its padding.
    put(4 + 28 + 12 + 8 + data + (data & 1), 4);
    b.append("WAVEfmt ");
    // The usual 16 bytes plus a 2-byte count of extra bytes and the 2 extra bytes themselves, the
    // samples per block.
    put(20, 4);
    put(0x11, 2); // IMA ADPCM
    put(1, 2);
    put(kSampleRate, 4);
    put(kSampleRate * kImaBlockBytes / kImaBlockSamples, 4);
    put(kImaBlockBytes, 2);
    put(4, 2);
    put(2, 2);
    put(kImaBlockSamples, 2);
    b.append("fact");
    put(4, 4);
    // 1000 samples fill two blocks, which hold 1010; this number lets a reader drop the ten that
    // were added.
    put(quint32(s.size()), 4);
    b.append("data");
    put(data, 4);
    b.append(body);
    if (data & 1)
        b.append('\0');
    return b;
}

namespace {
Samples read_ima_adpcm(const QByteArray& b, qsizetype body, qsizetype len, int block_bytes,
                       qsizetype frames) {
    Samples out;
    // A block needs its four header bytes at least; a shorter remainder is skipped. block_bytes
    // must be positive, which read_wav makes sure of.
    for (qsizetype at = body; at + 4 <= body + len; at += block_bytes) {
        ImaState state;
        state.predictor = qint16(le16(b, at));
        // A damaged file could hold any byte here, and the clamp keeps it inside the step table.
        state.index = std::clamp(int(uchar(b[at + 2])), 0, 88);
        out.push_back(float(state.predictor / 32768.0));
        const qsizetype end = std::min(body + len, at + block_bytes);
        for (qsizetype i = at + 4; i < end; ++i)
            for (int nibble : {uchar(b[i]) & 0xF, uchar(b[i]) >> 4}) {
                state.step(nibble);
                out.push_back(float(state.predictor / 32768.0));
            }
    }
    // Cuts off the silence that filled the last block. Zero frames means no fact chunk was seen,
    // and then everything stays.
    if (frames > 0 && qsizetype(out.size()) > frames)
        out.resize(size_t(frames));
    return out;
}
} // namespace

Samples read_wav(const QByteArray& b) {
    // Anything unusable gives an empty buffer, here and below; there is no separate error value.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return {};
    int channels = 0, rate = 0, bits = 0, format = 0, block = 0;
    qsizetype frames = 0; // of the fact chunk
    qsizetype at = 12;
    // Goes from chunk to chunk. The format must have been read by the time the data chunk turns
    // up, since that chunk ends the search.
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        qsizetype len = le32(b, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && body + 16 <= b.size()) {
            format = le16(b, body);
            channels = le16(b, body + 2);
            rate = int(le32(b, body + 4));
            block = le16(b, body + 12);
            bits = le16(b, body + 14);
        } else if (id == "fact" && body + 4 <= b.size()) {
            frames = le32(b, body);
        } else if (id == "data" && format == 0x11 && channels == 1 && rate == kSampleRate &&
                   block > 4) {
            return read_ima_adpcm(b, body, std::min(len, b.size() - body), block, frames);
        } else if (id == "data") {
            // ADPCM with two channels or another sample rate also arrives here, and is turned down
            // because its format is not 1.
            if (format != 1 || bits != 16 || channels < 1 || rate <= 0)
                return {};
            // Some writers leave the length open while streaming; take what is there.
            if (len == 0 || len == 0xFFFFFFFF || body + len > b.size())
                len = b.size() - body;
            const qsizetype frames = len / (2 * channels);
            Samples raw(static_cast<size_t>(frames));
            for (qsizetype i = 0; i < frames; ++i) {
                double sum = 0;
                // The channels are averaged into one.
                for (int c = 0; c < channels; ++c)
                    sum += qint16(le16(b, body + (i * channels + c) * 2));
                raw[size_t(i)] = float(sum / channels / 32768.0);
            }
            if (rate == kSampleRate)
                return raw;
            // Changes the sample rate by drawing straight lines between neighbouring samples. At
            // twice kSampleRate, output 10 comes from input 20. With no frames this buffer is
            // empty too, so raw.size() - 1 is never evaluated.
            Samples out(size_t(double(frames) * kSampleRate / rate));
            for (size_t i = 0; i < out.size(); ++i) {
                const double src = double(i) * rate / kSampleRate;
                const size_t k = size_t(src);
                const double f = src - double(k);
                const float a = raw[std::min(k, raw.size() - 1)];
                const float c = raw[std::min(k + 1, raw.size() - 1)];
                out[i] = float(a + (c - a) * f);
            }
            return out;
        }
        // Chunks start at even positions, so one of 5 bytes takes up 6.
        at = body + len + (len & 1);
    }
    return {};
}

namespace {

// The cues' texts as spoken by the voice, each trimmed; a cue espeak could not say is missing.
// With marked, the texts are SSML's inner text, so that a word of another language can be said
// in that language's voice (<voice xml:lang="en">Full House</voice>).
std::map<QString, Samples> speak(const std::map<QString, QString>& texts, const QString& espeak,
                                 const QString& voice, bool marked = false) {
    std::map<QString, Samples> spoken;
    // Without a usable espeak the map stays empty: write_cues then falls back on chimes, and
    // write_spoken_cues writes no files.
    if (espeak.isEmpty() || !QFileInfo(espeak).isExecutable())
        return spoken;
    // The directory is removed together with this object, so every result has to be read before
    // the function returns.
    QTemporaryDir scratch;
    // Speech runs as parallel processes; each result is checked and levelled afterwards.
    struct Job {
        QString cue, text, raw;
        // A QProcess can be neither copied nor moved; holding it by pointer lets a Job move
        // between the vectors.
        std::unique_ptr<QProcess> proc;
        int speed = 160;
    };
    std::vector<Job> jobs;
    for (const auto& [cue, text] : texts)
        if (!text.isEmpty())
            jobs.push_back(
                {cue, text, scratch.filePath(cue + QStringLiteral(".raw.wav")), nullptr});
    // At most three tries. The last accepts any length, and finished_speech cuts what is still too
    // long.
    for (int round = 0; round < 3 && !jobs.empty(); ++round) {
        // Limits how many processes run at once; a batch is waited for before the next one starts.
        const size_t batch = 16;
        for (size_t first = 0; first < jobs.size(); first += batch) {
            const size_t last = std::min(jobs.size(), first + batch);
            for (size_t i = first; i < last; ++i) {
                jobs[i].proc = std::make_unique<QProcess>();
                QStringList args = {QStringLiteral("-w"), jobs[i].raw,
                                    QStringLiteral("-v"), voice,
                                    QStringLiteral("-s"), QString::number(jobs[i].speed),
                                    QStringLiteral("-p"), QStringLiteral("42")};
                // The text goes into the markup as it is, so callers must already have escaped
                // characters such as & and <.
                if (marked)
                    args << QStringLiteral("-m")
                         << QStringLiteral("<speak>%1</speak>").arg(jobs[i].text);
                else
                    args << jobs[i].text;
                jobs[i].proc->start(espeak, args);
            }
            for (size_t i = first; i < last; ++i)
                jobs[i].proc->waitForFinished(30000);
        }
        std::vector<Job> again;
        for (Job& job : jobs) {
            QFile f(job.raw);
            // If espeak wrote nothing, the buffer is empty and the cue is left out of the result.
            Samples s = f.open(QIODevice::ReadOnly) ? read_wav(f.readAll()) : Samples();
            trim_silence(s, 0.01);
            const double secs = double(s.size()) / kSampleRate;
            // The new speed aims a little under the limit: 2.7 s at speed 160 gives 160 * 2.7 /
            // 1.8 + 5 = 245.
            if (secs > kMaxShortSeconds && round < 2) {
                // Too long for a cue: say it again faster.
                job.speed = int(job.speed * secs / (kMaxShortSeconds - 0.1)) + 5;
                again.push_back(std::move(job));
                continue;
            }
            if (!s.empty())
                spoken[job.cue] = std::move(s);
        }
        jobs = std::move(again);
    }
    return spoken;
}

// A spoken cue made ready to play: faded, no longer than a short cue, levelled.
Samples finished_speech(Samples s) {
    fade(s, 0.005, 0.03);
    if (double(s.size()) / kSampleRate > kMaxShortSeconds)
        s.resize(size_t(samples_for(kMaxShortSeconds)));
    // Comes last, so the loudness is measured on exactly the samples that are kept.
    level(s);
    return s;
}

QString cue_path(const QString& dir, const QString& cue) {
    return dir + QLatin1Char('/') + cue + QStringLiteral(".wav");
}

} // namespace

int write_cues(const QString& dir, const QString& espeak) {
    const QStringList names = cue_names();
    std::map<QString, QString> texts;
    for (const QString& cue : names)
        texts[cue] = spoken_text(cue);
    // All speech is made up front, because speak gains its time by running many cues side by side.
    // Cues without words are skipped there.
    const std::map<QString, Samples> spoken = speak(texts, espeak, QStringLiteral("en-us+m3"));
    int failures = 0;
    for (const QString& cue : names) {
        Samples s = synthesised(cue);
        if (s.empty()) {
            const auto it = spoken.find(cue);
            if (it != spoken.end()) {
                s = finished_speech(it->second);
            } else {
                s = chime(cue);
                if (double(s.size()) / kSampleRate > kMaxShortSeconds)
                    s.resize(size_t(samples_for(kMaxShortSeconds)));
                level(s);
            }
        } else {
            level(s);
        }
        if (!write_file(cue_path(dir, cue), wav_bytes(s)))
            ++failures;
    }
    // The number of files that could not be written; a cue that fell back on a chime does not
    // count.
    return failures;
}

int write_spoken_cues(const QString& dir, const QString& espeak, const QString& voice,
                      const std::map<QString, QString>& texts) {
    // The result is not checked here: if the directory is missing, each write fails and is
    // counted.
    QDir().mkpath(dir);
    int failures = 0;
    // In IMA ADPCM: the languages' speech at a quarter of the size, decoded as fast as PCM.
    for (const auto& [cue, s] : speak(texts, espeak, voice, true))
        if (!write_file(cue_path(dir, cue), ima_adpcm_wav_bytes(finished_speech(s))))
            ++failures;
    return failures;
}

} // namespace artgen
