/*
 * Forwards each public call of the device to its Engine, so that code using the device sees none
 * of the backend's types. The engine is made with the device and receives a reference to it.
 */
#include "MediaDevice.h"
#include "DeviceEngine.h"

// Every command goes to the engine of the backend the build chose.

MediaDevice::MediaDevice(const QString& fileName)
    : engine(std::make_unique<Engine>(*this, fileName))
{
}

// Defined here because deleting the engine needs its full type, which the class's own header only
// declares.
MediaDevice::~MediaDevice() = default;

bool MediaDevice::CanPlay() const
{
    return engine->CanPlay();
}

qint64 MediaDevice::Length() const
{
    return engine->Length();
}

qint64 MediaDevice::Position() const
{
    return engine->Position();
}

TMPModes MediaDevice::Mode() const
{
    return engine->Mode();
}

bool MediaDevice::Play()
{
    return engine->Play();
}

bool MediaDevice::Pause()
{
    return engine->Pause();
}

bool MediaDevice::Resume()
{
    return engine->Resume();
}

void MediaDevice::Stop()
{
    engine->Stop();
}

void MediaDevice::SeekToStart()
{
    engine->SeekToStart();
}

void MediaDevice::SeekToEnd()
{
    engine->SeekToEnd();
}

void MediaDevice::SetAudioSink(const QString& factoryName)
{
    // Goes to the class and not to an engine, so no device has to be open.
    Engine::SetAudioSink(factoryName);
}

QString MediaDevice::TakePlayFailure()
{
    return engine->TakePlayFailure();
}
