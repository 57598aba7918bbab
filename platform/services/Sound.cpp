#include "platform/services/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QResource>

namespace platform {

namespace {

const char* const kWaveResources[WaveCount] = {":/media/camera.wav", ":/media/confirm.wav", ":/media/third.wav"};
const char* const kWaveDescriptions[WaveCount] = {"Camera", "Confirm", "Third"};

// The default player lives in a module of its own that is loaded when the
// first sound plays: the audio libraries it pulls in (a sound server
// client, codecs) cost every start-up time and memory otherwise, and most
// runs play no sound before the board is uncovered. Without the module the
// board plays nothing, as on a system without audio output.
class LazyPlayer : public ISoundPlayer {
public:
    void PlayAsync(int soundIndex) override {
        if (soundIndex < 0 || soundIndex >= WaveCount || !QCoreApplication::instance())
            return;
        if (!tried_) {
            tried_ = true;
            player_ = LoadModule();
        }
        if (player_)
            player_->PlayAsync(soundIndex);
    }

private:
    static ISoundPlayer* LoadModule() {
        QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef CORKWISE_SOUND_MODULE_DIR
        folders << QStringLiteral(CORKWISE_SOUND_MODULE_DIR); // the build tree, for tests and benchmarks
#endif
        for (const QString& folder : folders) {
            QLibrary module(QDir(folder).filePath(QStringLiteral("corkwise_sound")));
            if (!module.load())
                continue;
            using Entry = ISoundPlayer* (*)(const QStringList*);
            if (auto entry = reinterpret_cast<Entry>(module.resolve("corkwise_sound_player"))) {
                QStringList resources;
                for (int i = 0; i < WaveCount; ++i)
                    resources << WaveResource(i);
                return entry(&resources);
            }
        }
        return nullptr;
    }

    bool tried_ = false;
    ISoundPlayer* player_ = nullptr; // owned by the module, which stays loaded
};

ISoundPlayer* installedPlayer = nullptr;

ISoundPlayer& DefaultPlayer() {
    static LazyPlayer player;
    return player;
}

} // namespace

void SetSoundPlayer(ISoundPlayer* player) { installedPlayer = player; }

ISoundPlayer& SoundPlayer() { return installedPlayer ? *installedPlayer : DefaultPlayer(); }

QString WaveResource(int index) {
    if (index < 0 || index >= WaveCount)
        return {};
    return QLatin1String(kWaveResources[index]);
}

} // namespace platform

TLMDWaveList::TLMDWaveList(QObject* parent) : QObject(parent) {
    for (int i = 0; i < platform::WaveCount; ++i) {
        Item item;
        item.description = QLatin1String(platform::kWaveDescriptions[i]);
        // The bytes stay where the resource keeps them, in the program's
        // read-only pages, when it is stored uncompressed.
        const QResource wave(platform::WaveResource(i));
        if (wave.isValid() && wave.compressionAlgorithm() == QResource::NoCompression)
            item.data = QByteArray::fromRawData(reinterpret_cast<const char*>(wave.data()), wave.size());
        else if (wave.isValid())
            item.data = wave.uncompressedData();
        waves_.append(item);
    }
}

QByteArray TLMDWaveList::Wave(int index) const {
    return index >= 0 && index < Count() ? waves_[index].data : QByteArray();
}

QString TLMDWaveList::Description(int index) const {
    return index >= 0 && index < Count() ? waves_[index].description : QString();
}

void TLMDWaveList::Play(int index) const {
    if (Wave(index).isEmpty())
        return;
    platform::SoundPlayer().PlayAsync(index);
}
