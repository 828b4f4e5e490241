/*
 * Packs a run's samples and laps into a compact byte string and reads them back. Encoding writes
 * both counts, then one column per measure over all samples, then the laps, and compresses the
 * result behind a mark. Decoding unpacks the bytes and walks them once with a Reader in the same
 * order. The numbers carry no names, so order and scales must agree on both sides. Decoding gives
 * back a whole run or nothing.
 */
#include "traininglog/SampleCodec.h"

#include <wx/mstream.h>
#include <wx/zstream.h>

#include <cmath>
#include <cstring>

namespace
{
// Says what follows; another layout gets another mark. The compressed part carries its own
// checksum, so a changed byte is found rather than read as other numbers.
const char Mark[] = "RS1";
// Leaves out the literal's closing zero byte, which is not written.
constexpr std::size_t MarkSize = sizeof(Mark) - 1;
// Far beyond what MostSamples samples of eight measures take.
constexpr std::size_t MostDecodedBytes = 64u << 20;
// A quantity beyond this is no measure; it is kept as missing. Below it a double holds every
// whole number, so a value reads back as the number written.
constexpr double MostMagnitude = 1125899906842624.0;

// Seven bits to a byte, the lowest first; a set top bit says more follow. 300 becomes 0xAC 0x02,
// and anything below 128 takes one byte.
void PutNumber(std::string& out, std::uint64_t value)
{
    while (value >= 0x80)
    {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// Folds the sign into the lowest bit so that small differences stay short either way: 0, -1, 1, -2
// become 0, 1, 2, 3. The right shift must copy the sign bit.
std::uint64_t ZigZag(std::int64_t value)
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// Undoes ZigZag: for 3 the half is 1, the odd bit turns into all ones, and their exclusive or is
// -2.
std::int64_t UnZigZag(std::uint64_t value)
{
    return static_cast<std::int64_t>((value >> 1) ^ (~(value & 1) + 1));
}

// Turns a measure into a whole number of its smallest step: 12.34 m at 100 is 1234. The bound
// keeps llround in range and lets PutColumn subtract two values without overflow.
std::optional<std::int64_t> Quantised(double value, double scale)
{
    const double scaled = value * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) > MostMagnitude)
        return std::nullopt;
    return std::llround(scaled);
}

// One measure of every sample: 0 for missing, else the zig-zagged difference from the last
// present value plus one.
template <typename Get> void PutColumn(std::string& out, const RunSamples& run, double scale, Get get)
{
    std::int64_t last = 0;
    for (const RunSample& sample : run.samples)
    {
        const std::optional<std::int64_t> value = Quantised(get(sample), scale);
        if (!value)
        {
            PutNumber(out, 0);
            continue;
        }
        // Metres 0, 2.50, missing, 5.10 are 0, 250, none, 510 in centimetres and are written as 1,
        // 501, 0, 521. The plus one keeps 0 free for missing, and a gap leaves `last` alone.
        PutNumber(out, ZigZag(*value - last) + 1);
        last = *value;
    }
}

// A cursor over the unpacked bytes: each read starts where the one before ended. It holds a
// reference, so the string must outlive it.
class Reader
{
public:
    explicit Reader(const std::string& text) : bytes(text) {}

    // Reads what PutNumber wrote. Gives nothing when the bytes run out inside a number or when ten
    // bytes in a row all announce another.
    std::optional<std::uint64_t> Number()
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7)
        {
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return value;
        }
        return std::nullopt;
    }

    // Fills one measure of samples that already exist, so the caller sizes the list first. A
    // missing value leaves the sample's default; false means the bytes ended early.
    template <typename Set> bool Column(RunSamples& run, double scale, Set set)
    {
        std::uint64_t last = 0;
        for (RunSample& sample : run.samples)
        {
            const std::optional<std::uint64_t> coded = Number();
            if (!coded)
                return false;
            if (*coded == 0)
                continue;
            // Unsigned: a foreign file's differences wrap instead of overflowing.
            last += static_cast<std::uint64_t>(UnZigZag(*coded - 1));
            const auto value = static_cast<double>(static_cast<std::int64_t>(last));
            // A value out of range is not set, yet `last` has moved to it, because the next
            // difference counts from there.
            if (std::fabs(value) <= MostMagnitude)
                set(sample, value / scale);
        }
        return true;
    }

    bool AtEnd() const { return at == bytes.size(); }

private:
    const std::string& bytes;
    std::size_t at = 0;
};

std::string Deflated(const std::string& plain)
{
    wxMemoryOutputStream memory;
    {
        wxZlibOutputStream zlib(memory, wxZ_DEFAULT_COMPRESSION, wxZLIB_ZLIB);
        zlib.Write(plain.data(), plain.size());
        // Closing flushes what the compressor still holds, so it has to come before the size is
        // taken.
        zlib.Close();
    }
    std::string out(Mark, MarkSize);
    const std::size_t size = memory.GetSize();
    out.resize(MarkSize + size);
    memory.CopyTo(&out[MarkSize], size);
    return out;
}

std::optional<std::string> Inflated(const std::string& bytes)
{
    if (bytes.size() < MarkSize || bytes.compare(0, MarkSize, Mark) != 0)
        return std::nullopt;
    wxMemoryInputStream memory(bytes.data() + MarkSize, bytes.size() - MarkSize);
    wxZlibInputStream zlib(memory, wxZLIB_ZLIB);
    std::string plain;
    char buffer[16384];
    while (true)
    {
        zlib.Read(buffer, sizeof buffer);
        const std::size_t got = zlib.LastRead();
        plain.append(buffer, got);
        // Tested after each piece, so a short input that unpacks to a huge one is given up early.
        if (plain.size() > MostDecodedBytes)
            return std::nullopt;
        // The end is tested before IsOk, since a stream at its end no longer counts as OK.
        if (got == 0 || zlib.Eof())
            break;
        if (!zlib.IsOk())
            return std::nullopt;
    }
    if (zlib.GetLastError() != wxSTREAM_NO_ERROR && zlib.GetLastError() != wxSTREAM_EOF)
        return std::nullopt;
    return plain;
}

// A lap's number; 0 for one no watch writes.
double Measure(std::uint64_t coded)
{
    const auto value = static_cast<double>(UnZigZag(coded));
    return std::fabs(value) <= MostMagnitude ? value : 0;
}

// A pulse or a cadence; none for what no body does.
int PerMinute(double value)
{
    // The range is tested before the cast, so the value fits an int; a fraction is cut off.
    return value > 0 && value < 1000 ? static_cast<int>(value) : 0;
}

// Steps per unit of each measure: multiplied in when writing, divided out when reading. Changing
// one makes bytes already written read as other quantities.
constexpr double Milliseconds = 1000;
constexpr double Centimetres = 100;
constexpr double TenMillionths = 1e7;
constexpr double Decimetres = 10;
constexpr double MillimetresPerSecond = 1000;
} // namespace

std::string EncodeSamples(const RunSamples& run)
{
    std::string plain;
    PutNumber(plain, run.samples.size());
    PutNumber(plain, run.laps.size());
    PutColumn(plain, run, Milliseconds, [](const RunSample& s) { return s.seconds; });
    PutColumn(plain, run, Centimetres, [](const RunSample& s) { return s.metres; });
    PutColumn(plain, run, TenMillionths, [](const RunSample& s) { return s.latitude; });
    PutColumn(plain, run, TenMillionths, [](const RunSample& s) { return s.longitude; });
    PutColumn(plain, run, Decimetres, [](const RunSample& s) { return s.altitude; });
    PutColumn(plain, run, MillimetresPerSecond, [](const RunSample& s) { return s.speed; });
    // Zero means no pulse in a sample, so it is written as missing; the same goes for cadence.
    PutColumn(plain, run, 1, [](const RunSample& s)
              { return s.heartRate > 0 ? s.heartRate : NoValue; });
    PutColumn(plain, run, 1, [](const RunSample& s) { return s.cadence > 0 ? s.cadence : NoValue; });
    for (const RunLap& lap : run.laps)
    {
        // Laps hold plain values, not differences, and have no code for missing: a start at 300 s
        // is written as 600000, and an unusable number becomes 0.
        PutNumber(plain, ZigZag(Quantised(lap.startSeconds, Milliseconds).value_or(0)));
        PutNumber(plain, ZigZag(Quantised(lap.seconds, Milliseconds).value_or(0)));
        PutNumber(plain, ZigZag(Quantised(lap.metres, Centimetres).value_or(0)));
        PutNumber(plain, ZigZag(lap.averagePulse));
    }
    return Deflated(plain);
}

std::optional<RunSamples> DecodeSamples(const std::string& bytes)
{
    const std::optional<std::string> plain = Inflated(bytes);
    if (!plain)
        return std::nullopt;
    Reader reader(*plain);
    // Both counts are checked before the samples are allocated. The limit on samples is tested
    // ahead of the multiplication by 8, which therefore cannot wrap.
    const auto samples = reader.Number();
    const auto laps = reader.Number();
    // Every sample takes at least a byte in each of the eight columns.
    if (!samples || !laps || *samples > MostSamples || *laps > MostLaps ||
        *samples * 8 > plain->size())
        return std::nullopt;
    RunSamples run;
    run.samples.resize(*samples);
    // The chain runs left to right and stops at the first column that fails; each begins where the
    // one before ended, so the order is that of EncodeSamples.
    const bool read =
        reader.Column(run, Milliseconds, [](RunSample& s, double v) { s.seconds = v; }) &&
        reader.Column(run, Centimetres, [](RunSample& s, double v) { s.metres = v; }) &&
        reader.Column(run, TenMillionths, [](RunSample& s, double v) { s.latitude = v; }) &&
        reader.Column(run, TenMillionths, [](RunSample& s, double v) { s.longitude = v; }) &&
        reader.Column(run, Decimetres, [](RunSample& s, double v) { s.altitude = v; }) &&
        reader.Column(run, MillimetresPerSecond, [](RunSample& s, double v) { s.speed = v; }) &&
        reader.Column(run, 1, [](RunSample& s, double v) { s.heartRate = PerMinute(v); }) &&
        reader.Column(run, 1, [](RunSample& s, double v) { s.cadence = PerMinute(v); });
    if (!read)
        return std::nullopt;
    for (std::uint64_t i = 0; i < *laps; ++i)
    {
        // Four separate statements fix the reading order to the one the laps were written in.
        const auto start = reader.Number();
        const auto seconds = reader.Number();
        const auto metres = reader.Number();
        const auto pulse = reader.Number();
        if (!start || !seconds || !metres || !pulse)
            return std::nullopt;
        RunLap lap;
        lap.startSeconds = Measure(*start) / Milliseconds;
        lap.seconds = Measure(*seconds) / Milliseconds;
        lap.metres = Measure(*metres) / Centimetres;
        lap.averagePulse = PerMinute(static_cast<double>(UnZigZag(*pulse)));
        run.laps.push_back(lap);
    }
    // Bytes left over mean the content does not match its counts, so the whole run is refused.
    if (!reader.AtEnd())
        return std::nullopt;
    return run;
}
