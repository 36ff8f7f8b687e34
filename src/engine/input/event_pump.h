#pragma once

class Application;
union SDL_Event;

/// Hands the window's events to the input feed and the Application.
namespace EventPump {

/// All that have come since the last call.
void Pump(Application& app);
void Handle(const SDL_Event& event, Application& app);

} // namespace EventPump
