// Playing the synthesised clips with Qt Multimedia.
#include "platform/qt/QtAudioOutput.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "core/MyLog.h"

namespace verdelle {

bool QtAudioOutput::Available() { return !QMediaDevices::audioOutputs().isEmpty(); }

std::unique_ptr<QtAudioOutput> QtAudioOutput::Create() {
  if (!Available()) return nullptr;
  std::unique_ptr<QtAudioOutput> out(new QtAudioOutput());
  if (!out->dir_.isValid()) return nullptr;
  return out;
}

bool QtAudioOutput::AddClip(int32_t clip, const std::string& wav, bool looped) {
  const QString path = dir_.filePath(QStringLiteral("clip%1.wav").arg(clip));
  QFile f(path);
  // A short write counts as a failure too, and returns before any voice is made for the clip.
  if (!f.open(QIODevice::WriteOnly) ||
      f.write(wav.data(), static_cast<qint64>(wav.size())) != static_cast<qint64>(wav.size())) {
    MyLog::LogWarning("could not write the sound clips");
    return false;
  }
  // Flushes the buffered bytes, so the effects below load a complete file.
  f.close();
  const int voices = looped ? 1 : kVoices;
  for (int v = 0; v < voices; ++v) {
    // Owned by this object as its QObject parent; the maps only borrow the pointer.
    auto* e = new QSoundEffect(this);
    e->setSource(QUrl::fromLocalFile(path));
    if (looped) {
      e->setLoopCount(QSoundEffect::Infinite);
      loops_[clip] = e;
    } else {
      effects_[clip].push_back(e);
    }
  }
  return true;
}

QtAudioOutput::~QtAudioOutput() = default;

void QtAudioOutput::PlayEffect(int32_t clip, float volume) {
  auto it = effects_.find(clip);
  if (it == effects_.end() || it->second.empty()) return;
  size_t& next = nextVoice_[clip];
  // Voices take turns: with three, plays use 0, 1, 2, then 0 again, so a fourth quick play reuses
  // the first voice.
  QSoundEffect* e = it->second[next % it->second.size()];
  ++next;
  e->setVolume(volume);
  e->play();
}

void QtAudioOutput::StartLoop(AudioChannel channel, int32_t clip) {
  // Comes before the lookup, so an unknown clip still leaves the channel silent.
  StopLoop(channel);
  auto it = loops_.find(clip);
  if (it == loops_.end()) return;
  playing_[static_cast<int>(channel)] = it->second;
  it->second->play();
}

void QtAudioOutput::StopLoop(AudioChannel channel) {
  // A reference to the slot, so the null below clears the channel itself; the effect stays in
  // loops_ for the next start.
  QSoundEffect*& e = playing_[static_cast<int>(channel)];
  if (e) e->stop();
  e = nullptr;
}

// Tells whether a loop was started and not stopped, without asking the effect itself.
bool QtAudioOutput::IsLooping(AudioChannel channel) const { return playing_[static_cast<int>(channel)] != nullptr; }

}  // namespace verdelle
