#include "HostWindow.h"

#include "HostFrame.h"

#include <SDL.h>

namespace
{
	// Frames are RGBA bytes in memory order.
	constexpr Uint32 FramePixelFormat = SDL_PIXELFORMAT_RGBA32;

	// The SDL subsystems one window started; each window stops only its own, so another window keeps working.
	uint32 StartSdl(FString& OutError)
	{
		SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
		// Gamepads keep feeding while the window is in the background, as the engine's do.
		SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
		// Frames are drawn in memory: the window surface is the display's own framebuffer, and the window is never
		// made again with a graphics context behind it.
		SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
		if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
		{
			OutError = FString(SDL_GetError());
			return 0;
		}
		// A machine without gamepad support still plays with keyboard and mouse.
		return SDL_INIT_VIDEO | (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? SDL_INIT_GAMECONTROLLER : 0);
	}
}

FHostWindow::~FHostWindow()
{
	Close();
}

bool FHostWindow::Open(const FHostWindowOptions& Options, FString& OutError)
{
	Close();
	if (Options.Width <= 0 || Options.Height <= 0)
	{
		OutError = FString(TEXT("the window needs a positive size"));
		return false;
	}
	SdlSubsystems = StartSdl(OutError);
	if (SdlSubsystems == 0)
	{
		return false;
	}
	Window = SDL_CreateWindow(*Options.Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Options.Width, Options.Height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
	if (Window == nullptr)
	{
		OutError = FString(SDL_GetError());
		StopSdl();
		return false;
	}
	// The game reads keys, not text: no input method pops up while playing.
	SDL_StopTextInput();
	bCloseRequested = false;
	return true;
}

void FHostWindow::Close()
{
	if (Window == nullptr)
	{
		return;
	}
	for (SDL_GameController* Gamepad : Gamepads)
	{
		SDL_GameControllerClose(Gamepad);
	}
	Gamepads.Reset();
	SDL_FreeSurface(FrameSurface);
	FrameSurface = nullptr;
	SDL_DestroyWindow(Window);
	Window = nullptr;
	StopSdl();
}

void FHostWindow::StopSdl()
{
	SDL_QuitSubSystem(SdlSubsystems);
	SdlSubsystems = 0;
}

bool FHostWindow::PumpEvents(APlayerController* Controller)
{
	SDL_Event Event;
	while (Window != nullptr && SDL_PollEvent(&Event) != 0)
	{
		HandleWindowEvent(Event);
		Input.HandleEvent(Event, Controller);
	}
	Input.EndFrame(Controller);
	return Window != nullptr && !bCloseRequested;
}

void FHostWindow::HandleWindowEvent(const SDL_Event& Event)
{
	switch (Event.type)
	{
	case SDL_QUIT:
		bCloseRequested = true;
		break;
	case SDL_CONTROLLERDEVICEADDED:
		if (SDL_GameController* Gamepad = SDL_GameControllerOpen(Event.cdevice.which))
		{
			Gamepads.Add(Gamepad);
		}
		break;
	case SDL_CONTROLLERDEVICEREMOVED:
		for (int32 Index = Gamepads.Num() - 1; Index >= 0; --Index)
		{
			if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Gamepads[Index])) == Event.cdevice.which)
			{
				SDL_GameControllerClose(Gamepads[Index]);
				Gamepads.RemoveAt(Index);
			}
		}
		break;
	case SDL_MOUSEBUTTONDOWN:
		SetMouseCaptured(true);
		break;
	case SDL_KEYDOWN:
		if (Event.key.keysym.sym == SDLK_ESCAPE)
		{
			SetMouseCaptured(false);
		}
		break;
	case SDL_WINDOWEVENT:
		if (Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
		{
			SetMouseCaptured(false);
		}
		break;
	default:
		break;
	}
}

void FHostWindow::SetMouseCaptured(bool bCaptured)
{
	SDL_SetRelativeMouseMode(bCaptured ? SDL_TRUE : SDL_FALSE);
	Input.SetMouseLook(bCaptured);
}

FIntPoint FHostWindow::GetSize() const
{
	if (Window == nullptr)
	{
		return FIntPoint(0, 0);
	}
	int Width = 0;
	int Height = 0;
	SDL_GetWindowSize(Window, &Width, &Height);
	return FIntPoint(Width, Height);
}

void FHostWindow::Present(const FHostFrame& Frame)
{
	SDL_Surface* Surface = Window != nullptr ? SDL_GetWindowSurface(Window) : nullptr;
	if (Surface == nullptr || !WrapFrame(Frame))
	{
		return;
	}
	if (Frame.GetWidth() == Surface->w && Frame.GetHeight() == Surface->h)
	{
		SDL_BlitSurface(FrameSurface, nullptr, Surface, nullptr);
	}
	else
	{
		SDL_BlitScaled(FrameSurface, nullptr, Surface, nullptr);
	}
	SDL_UpdateWindowSurface(Window);
}

bool FHostWindow::WrapFrame(const FHostFrame& Frame)
{
	if (Frame.GetWidth() == 0)
	{
		return false;
	}
	// The same frame is wrapped once: SDL keeps what it worked out for copying it to the window with the wrapper.
	if (FrameSurface != nullptr && FrameSurface->pixels == Frame.GetData() && FrameSurface->w == Frame.GetWidth() && FrameSurface->h == Frame.GetHeight())
	{
		return true;
	}
	SDL_FreeSurface(FrameSurface);
	FrameSurface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8*>(Frame.GetData()), Frame.GetWidth(), Frame.GetHeight(), 32, Frame.GetWidth() * 4, FramePixelFormat);
	if (FrameSurface == nullptr)
	{
		return false;
	}
	// A frame replaces what the window showed; its alpha blends nothing.
	SDL_SetSurfaceBlendMode(FrameSurface, SDL_BLENDMODE_NONE);
	return true;
}

bool FHostWindow::ReadBack(FHostFrame& OutFrame) const
{
	SDL_Surface* Surface = Window != nullptr ? SDL_GetWindowSurface(Window) : nullptr;
	if (Surface == nullptr)
	{
		return false;
	}
	OutFrame.Resize(Surface->w, Surface->h);
	if (OutFrame.GetWidth() != Surface->w || OutFrame.GetHeight() != Surface->h)
	{
		return false;
	}
	SDL_LockSurface(Surface);
	const int Result = SDL_ConvertPixels(Surface->w, Surface->h, Surface->format->format, Surface->pixels, Surface->pitch, FramePixelFormat, OutFrame.GetData(), Surface->w * 4);
	SDL_UnlockSurface(Surface);
	return Result == 0;
}
