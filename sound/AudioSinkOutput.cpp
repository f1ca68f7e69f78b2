#include "AudioSinkOutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <vector>

namespace sound {

namespace {

// Short enough that a voltage step is heard within the 50 ms a pupil's ear allows,
// long enough to outlast a burst of frames between two pumps of the event loop.
constexpr double kBufferSeconds = 0.04;

QAudioFormat Format(int rate) {
  QAudioFormat format;
  format.setSampleRate(rate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace

AudioSinkOutput::AudioSinkOutput() : sink_(std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), Format(kRate))) {
  sink_->setBufferSize(static_cast<qsizetype>(kBufferSeconds * kRate) * 2);
}

AudioSinkOutput::~AudioSinkOutput() { Stop(); }

void AudioSinkOutput::Start(Fill fill) {
  device_.fill = std::move(fill);
  if (Running()) return;
  if (!device_.isOpen()) device_.open(QIODevice::ReadOnly);
  sink_->start(&device_);
}

void AudioSinkOutput::Stop() {
  if (sink_->state() == QAudio::StoppedState) return;
  sink_->reset();
  sink_->stop();
}

bool AudioSinkOutput::Running() const {
  return sink_->state() == QAudio::ActiveState || sink_->state() == QAudio::IdleState;
}

qint64 AudioSinkOutput::PullDevice::bytesAvailable() const { return fill ? 1 << 20 : 0; }

qint64 AudioSinkOutput::PullDevice::readData(char* data, qint64 maxSize) {
  if (!fill) return 0;
  thread_local std::vector<float> samples;
  samples.resize(static_cast<std::size_t>(maxSize / 2));
  fill(samples);
  auto* out = reinterpret_cast<qint16*>(data);
  for (float sample : samples) *out++ = static_cast<qint16>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
  return static_cast<qint64>(samples.size()) * 2;
}

}  // namespace sound
