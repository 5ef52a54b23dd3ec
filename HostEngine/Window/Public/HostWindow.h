#pragma once

#include "CoreMinimal.h"
#include "HostWindowInput.h"

class APlayerController;
class FHostFrame;
struct SDL_Surface;
struct SDL_Window;
struct _SDL_GameController;

// How a window is opened.
struct HOSTWINDOW_API FHostWindowOptions
{
	FString Title = FString(TEXT("Pellmoor Needs Demo"));
	int32 Width = 1280;
	int32 Height = 720;
	// Play closes by itself after this much real time; zero or less: only when the person closes the window.
	float MaxSeconds = 0.0f;
};

// What a window plays: the host program's game, one frame at a time.
class IHostWindowGame
{
public:
	virtual ~IHostWindowGame() = default;
	// The local player the window's keyboard, mouse and gamepads feed; null while there is none.
	virtual APlayerController* GetInputController() const = 0;
	// Runs one frame of DeltaSeconds (real time) and draws it into Frame, which has the window's size.
	virtual void RunFrame(float DeltaSeconds, FHostFrame& Frame) = 0;
};

// Host only: a desktop window (SDL2) that shows frames and feeds its devices to a local player through the host's
// input feed. Every gamepad that is plugged in feeds the same player. Clicking into the window captures the mouse
// for looking around; Escape (also fed as a key) lets it go.
class HOSTWINDOW_API FHostWindow
{
public:
	FHostWindow() = default;
	~FHostWindow();
	FHostWindow(const FHostWindow&) = delete;
	FHostWindow& operator=(const FHostWindow&) = delete;

	// Opens the window; false, with the reason, when SDL cannot start (no display, for one).
	bool Open(const FHostWindowOptions& Options, FString& OutError);
	bool IsOpen() const { return Window != nullptr; }
	void Close();

	// Takes every waiting event, feeding Controller; false once the person has asked to close the window.
	bool PumpEvents(APlayerController* Controller);
	// The size frames are drawn at: the window's size now.
	FIntPoint GetSize() const;
	// Shows Frame; a frame of another size than the window's is scaled to fit it.
	void Present(const FHostFrame& Frame);
	// What the window shows now, read back from its surface; false when it is not open.
	bool ReadBack(FHostFrame& OutFrame) const;

	const FHostWindowInput& GetInput() const { return Input; }

private:
	void HandleWindowEvent(const union SDL_Event& Event);
	void SetMouseCaptured(bool bCaptured);
	void StopSdl();
	// Wraps Frame's pixels for copying to the window; false for an empty frame.
	bool WrapFrame(const FHostFrame& Frame);

	SDL_Window* Window = nullptr;
	SDL_Surface* FrameSurface = nullptr;
	TArray<_SDL_GameController*> Gamepads;
	FHostWindowInput Input;
	uint32 SdlSubsystems = 0;
	bool bCloseRequested = false;
};

// Plays Game in a window until the person closes it or Options.MaxSeconds pass, at most 60 frames a second, then
// prints how long it ran and what the window fed. Returns 0, or 1 when the window could not open.
HOSTWINDOW_API int32 HostPlayInWindow(IHostWindowGame& Game, const FHostWindowOptions& Options);
