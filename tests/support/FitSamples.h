#pragma once

#include "FitBytes.h"

#include <cmath>
#include <string>
#include <utility>
#include <optional>
#include <vector>

// Small FIT activity files, each showing one thing a watch may write: what the decoder
// must read and what the independent reader decodes too.
namespace FitSamples
{
/// 2026-12-14 07:00:00 UTC in FIT seconds.
constexpr std::uint32_t Start = 1166166000;
/// One hour ahead of UTC, as the activity message says.
constexpr std::uint32_t UtcOffset = 3600;

enum Sport : std::uint8_t
{
    Generic = 0,
    Running = 1,
    Cycling = 2,
    Walking = 11
};

struct Options
{
    bool bigEndian = false;
    bool compressedTimestamps = false;
    bool developerFields = false;
    /// Sessions of `seconds` each, one after the other.
    std::vector<Sport> sessions = {Running};
    int seconds = 90;
    /// FIT seconds of the first record.
    std::uint32_t start = Start;
    /// The activity's local time in FIT seconds; by default its UTC time and the offset.
    std::optional<std::uint32_t> localTime;
    /// Whether the sessions give their average and maximum heart rate.
    bool sessionPulse = true;
};

inline std::string Activity(const Options& options)
{
    FitBytes fit;
    const bool be = options.bigEndian;
    fit.Define(0, 0,
               {{0, 1, Fit::Enum}, {1, 2, Fit::Uint16}, {2, 2, Fit::Uint16}, {4, 4, Fit::Uint32}},
               be);
    fit.Data(0, {4, 255, 1, options.start});
    if (options.developerFields)
    {
        // developer_data_id and field_description: one uint8 field of data index 0.
        fit.Define(4, 207, {{3, 1, Fit::Uint8}}, be);
        fit.Data(4, {0});
        fit.Define(4, 206, {{0, 1, Fit::Uint8}, {1, 1, Fit::Uint8}, {2, 1, Fit::Uint8}}, be);
        fit.Data(4, {0, 0, Fit::Uint8});
    }
    const std::vector<std::uint8_t> developer =
        options.developerFields ? std::vector<std::uint8_t>{1} : std::vector<std::uint8_t>{};
    // Records: position, distance, speed, heart rate; a full timestamp each, or (local type
    // 1) one full timestamp and then compressed ones.
    fit.Define(2, 20,
               {{253, 4, Fit::Uint32},
                {0, 4, Fit::Sint32},
                {1, 4, Fit::Sint32},
                {5, 4, Fit::Uint32},
                {6, 2, Fit::Uint16},
                {3, 1, Fit::Uint8},
                {78, 4, Fit::Uint32},
                {4, 1, Fit::Uint8}},
               be, developer);
    if (options.compressedTimestamps)
        fit.Define(1, 20,
                   {{0, 4, Fit::Sint32},
                    {1, 4, Fit::Sint32},
                    {5, 4, Fit::Uint32},
                    {6, 2, Fit::Uint16},
                    {3, 1, Fit::Uint8},
                    {78, 4, Fit::Uint32},
                    {4, 1, Fit::Uint8}},
                   be, developer);
    fit.Define(3, 18,
               {{253, 4, Fit::Uint32},
                {2, 4, Fit::Uint32},
                {7, 4, Fit::Uint32},
                {8, 4, Fit::Uint32},
                {9, 4, Fit::Uint32},
                {5, 1, Fit::Enum},
                {16, 1, Fit::Uint8},
                {17, 1, Fit::Uint8}},
               be);
    // Laps: start, elapsed time, distance, average heart rate.
    fit.Define(6, 19,
               {{253, 4, Fit::Uint32},
                {2, 4, Fit::Uint32},
                {7, 4, Fit::Uint32},
                {9, 4, Fit::Uint32},
                {15, 1, Fit::Uint8}},
               be);
    std::uint32_t time = options.start;
    double distance = 0;
    for (const Sport sport : options.sessions)
    {
        const std::uint32_t sessionStart = time;
        const double sessionStartDistance = distance;
        long pulseSum = 0;
        int pulseMax = 0;
        int count = 0;
        std::uint32_t lapStart = time;
        double lapStartDistance = distance;
        const auto lap = [&]
        {
            fit.Data(6, {time, lapStart, (time - lapStart) * 1000u,
                         static_cast<std::uint64_t>(std::lround((distance - lapStartDistance) * 100)),
                         140u});
            lapStart = time;
            lapStartDistance = distance;
        };
        for (int second = 0; second < options.seconds; ++second, ++time)
        {
            // A lap every minute, and the last one at the session's end.
            if (second > 0 && second % 60 == 0)
                lap();
            // 3.2 m/s with a little wave; heart rate rising from 120.
            const double speed = 3.2 + 0.3 * std::sin(second / 7.0);
            distance += speed;
            const int pulse = 120 + second % 40;
            pulseSum += pulse;
            pulseMax = std::max(pulseMax, pulse);
            ++count;
            // Around 48.1 N, 11.6 E; southern and western values are negative.
            const auto latitude =
                static_cast<std::int32_t>((48.1 + second * 1e-5) / 180 * 2147483648.0);
            const auto longitude =
                static_cast<std::int32_t>(-(11.6 + second * 1e-5) / 180 * 2147483648.0);
            const std::vector<std::uint64_t> values = {
                static_cast<std::uint32_t>(latitude), static_cast<std::uint32_t>(longitude),
                static_cast<std::uint64_t>(std::lround(distance * 100)),
                static_cast<std::uint64_t>(std::lround(speed * 1000)),
                static_cast<std::uint64_t>(pulse),
                // Climbing a fifth of a metre a second from 500 m; 85 strides (170 steps) a
                // minute.
                static_cast<std::uint64_t>(std::lround((500 + 0.2 * second + 500) * 5)), 85u};
            if (options.compressedTimestamps && second > 0)
                fit.CompressedData(1, time, values);
            else
            {
                std::vector<std::uint64_t> full = {time};
                full.insert(full.end(), values.begin(), values.end());
                fit.Data(2, full);
            }
        }
        lap();
        const std::uint32_t elapsed = time - sessionStart;
        fit.Data(3,
                 {time, sessionStart, elapsed * 1000u, elapsed * 1000u,
                  static_cast<std::uint64_t>(std::lround((distance - sessionStartDistance) * 100)),
                  sport,
                  options.sessionPulse ? static_cast<std::uint64_t>((pulseSum + count / 2) / count)
                                       : 0xFFu,
                  options.sessionPulse ? static_cast<std::uint64_t>(pulseMax) : 0xFFu});
    }
    // The activity: its local time says the offset from UTC.
    fit.Define(5, 34, {{253, 4, Fit::Uint32}, {1, 2, Fit::Uint16}, {5, 4, Fit::Uint32}}, be);
    fit.Data(5, {time, options.sessions.size(), options.localTime.value_or(time + UtcOffset)});
    return fit.File();
}

/// The files the independent reader checks, by name.
inline std::vector<std::pair<std::string, std::string>> Files()
{
    Options bigEndian;
    bigEndian.bigEndian = true;
    Options compressed;
    compressed.compressedTimestamps = true;
    Options developer;
    developer.developerFields = true;
    Options twoSessions;
    twoSessions.sessions = {Running, Cycling};
    Options walk;
    walk.sessions = {Walking};
    return {{"run.fit", Activity(Options())},
            {"big-endian.fit", Activity(bigEndian)},
            {"compressed-timestamps.fit", Activity(compressed)},
            {"developer-fields.fit", Activity(developer)},
            {"two-sessions.fit", Activity(twoSessions)},
            {"walk.fit", Activity(walk)}};
}
} // namespace FitSamples
