#include "HostWindowPlay.h"

#include "Engine/World.h"
#include "HostGameFrame.h"
#include "HostTesting/HostDefaultMapWorld.h"
#include "HostTesting/HostTestWorld.h"
#include "HostWindow.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <cstdio>

namespace
{
	void PrintErrors(const TArray<FString>& Errors)
	{
		for (const FString& Error : Errors)
		{
			std::printf("warning: %s\n", *Error);
		}
	}

	// Each frame: the world's frame, then what its player sees, drawn at the window's size.
	class FHostWindowGame final : public IHostWindowGame
	{
	public:
		FHostWindowGame()
			: World(HostDefaultMapWorldOptions(&PrintErrors))
		{
			std::printf("== Playing %s\n", *World.GetWorld()->GetMapName());
		}

		virtual APlayerController* GetInputController() const override
		{
			return World.GetPlayerController();
		}

		virtual void RunFrame(float DeltaSeconds, FHostFrame& Frame) override
		{
			FHostGameFrame::SizeViewport(*World.GetWorld(), Frame);
			World.Step(DeltaSeconds);
			GameFrame.Draw(*World.GetWorld(), Frame);
		}

	private:
		FHostTestWorld World;
		FHostGameFrame GameFrame;
	};
}

bool HostWindowRequested()
{
	return FParse::Param(FCommandLine::Get(), TEXT("Window"));
}

int32 HostPlayWindowed()
{
	FHostWindowOptions Options;
	FParse::Value(FCommandLine::Get(), TEXT("ResX="), Options.Width);
	FParse::Value(FCommandLine::Get(), TEXT("ResY="), Options.Height);
	FParse::Value(FCommandLine::Get(), TEXT("WindowSeconds="), Options.MaxSeconds);
	FHostWindowGame Game;
	return HostPlayInWindow(Game, Options);
}
