#include "HostWindowPlay.h"

#include "Engine/World.h"
#include "HostContentAssets.h"
#include "HostGameFrame.h"
#include "HostGameMaps.h"
#include "HostLevelLoader.h"
#include "HostTesting/HostTestWorld.h"
#include "HostWindow.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"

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

	// The project's default map with its game mode, opened as the game opens it: assets registered, the map's
	// actors placed, then player 0 logs in. Without a map file the world is empty and the game mode spawns the pawn.
	FHostTestWorldOptions DefaultMapWorld()
	{
		TArray<FString> Errors;
		FHostContentAssets::RegisterFolder(FPaths::ProjectContentDir(), Errors);
		PrintErrors(Errors);
		FHostTestWorldOptions Options;
		Options.bWithLocalPlayer = true;
		Options.GameModeClass = FHostGameMaps::GetGlobalDefaultGameModeClass();
		FString MapFile;
		FString MapName;
		if (!FHostLevelLoader::FindMapFile(FHostGameMaps::GetGameDefaultMap(), MapFile, MapName))
		{
			std::printf("warning: no default map in the project's map settings\n");
			return Options;
		}
		Options.MapName = FName(*MapName);
		Options.PrepareWorld = [MapFile](UWorld* World) {
			FHostLevelLoadResult Result;
			if (!FHostLevelLoader::LoadMapFile(World, MapFile, FHostLevelLoadOptions(), Result))
			{
				std::printf("warning: the map %s did not load\n", *MapFile);
			}
			PrintErrors(Result.Errors);
		};
		return Options;
	}

	// Each frame: the world's frame, then what its player sees, drawn at the window's size.
	class FHostWindowGame final : public IHostWindowGame
	{
	public:
		FHostWindowGame()
			: World(DefaultMapWorld())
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
