// SPDX-License-Identifier: GPL-3.0-or-later
#include "orcavoice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace voiceprefs {

namespace {

// Orca's own settings files are a few kilobytes; anything far bigger is not one.
constexpr qint64 MOST_BYTES = 4 * 1024 * 1024;

std::optional<QJsonObject> readObject(const std::filesystem::path& file)
{
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly) || in.size() > MOST_BYTES)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// The "default" voice of a settings block, when the block names its voices.
std::optional<QJsonObject> defaultVoice(const QJsonObject& block)
{
    const QJsonValue voices = block.value(QStringLiteral("voices"));
    if (!voices.isObject())
        return std::nullopt;
    const QJsonValue voice = voices.toObject().value(QStringLiteral("default"));
    return voice.isObject() ? std::optional(voice.toObject()) : std::nullopt;
}

// One value of Orca's voice: missing, Orca's own default; not a number or beyond Orca's range, unset.
std::optional<int> value(const QJsonObject& voice, const char* key, double fallback, double most,
                         int (*map)(double))
{
    const QJsonValue v = voice.value(QString::fromLatin1(key));
    if (v.isUndefined() || v.isNull())
        return map(fallback);
    if (!v.isDouble() || v.toDouble() < 0 || v.toDouble() > most)
        return std::nullopt;
    return map(v.toDouble());
}

}  // namespace

std::filesystem::path orcaFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/')
        return std::filesystem::path(data) / "orca";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "") / ".local" / "share" / "orca";
}

// Python's int() cuts toward zero, as static_cast does.
int orcaRate(double rate)
{
    return static_cast<int>(2 * std::clamp(rate, 0.0, 99.0) - 98);
}

int orcaPitch(double pitch)
{
    return static_cast<int>(20 * std::clamp(pitch, 0.0, 9.0) - 90);
}

int orcaVolume(double gain)
{
    return static_cast<int>(15 * std::clamp(gain, 0.0, 9.0) - 35);
}

speech::Prosody readOrcaVoice(const std::filesystem::path& folder, const std::string& appName)
{
    const std::optional<QJsonObject> settings = readObject(folder / "user-settings.conf");
    if (!settings)
        return {};
    const QJsonObject general = settings->value(QStringLiteral("general")).toObject();

    // Orca starts in the profile the general settings name, else in "default".
    QString profile = QStringLiteral("default");
    const QJsonArray starting = general.value(QStringLiteral("startingProfile")).toArray();
    if (starting.size() == 2 && starting.at(1).isString())
        profile = starting.at(1).toString();

    // A level that names its voices replaces them whole, as Orca merges its settings.
    std::optional<QJsonObject> voice = defaultVoice(general);
    if (auto fromProfile =
            defaultVoice(settings->value(QStringLiteral("profiles")).toObject().value(profile).toObject()))
        voice = fromProfile;
    // Orca calls a program's settings file by the name the program gives the accessibility bus.
    if (!appName.empty() && appName.find('/') == std::string::npos) {
        if (const auto app = readObject(folder / "app-settings" / (appName + ".conf"))) {
            const QJsonObject appGeneral = app->value(QStringLiteral("profiles"))
                                               .toObject()
                                               .value(profile)
                                               .toObject()
                                               .value(QStringLiteral("general"))
                                               .toObject();
            if (auto fromApp = defaultVoice(appGeneral))
                voice = fromApp;
        }
    }
    // Where no level names a voice, Orca speaks with its built-in one: the same fallbacks.
    if (!voice)
        voice.emplace();
    // Orca's preferences offer rate 0 to 100, pitch and volume 0 to 10 (its back end clamps to 99 and 9).
    return {value(*voice, "rate", 50, 100, orcaRate), value(*voice, "average-pitch", 5, 10, orcaPitch),
            value(*voice, "gain", 10, 10, orcaVolume)};
}

}  // namespace voiceprefs
