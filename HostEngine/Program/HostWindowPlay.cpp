#include "HostWindowPlay.h"

#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "HostContentAssets.h"
#include "HostFrame.h"
#include "HostGameMaps.h"
#include "HostLevelLoader.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostTestWorld.h"
#include "HostWindow.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"

#include <cstdio>

namespace
{
	// The colour under everything the viewport draws.
	const FColor ClearColor(38, 44, 52, 255);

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

	// Each frame: the world's frame with the game viewport's UI after it, drawn at the window's size.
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
			UGameViewportClient* const Viewport = World.GetWorld()->GetGameViewport();
			if (Viewport != nullptr)
			{
				Viewport->HostSetViewportSize(Frame.GetWidth(), Frame.GetHeight());
			}
			World.Step(DeltaSeconds);
			Frame.Clear(ClearColor);
			if (Viewport != nullptr)
			{
				Renderer.DrawElements(Viewport->HostGetElementList(), Frame);
			}
		}

	private:
		FHostTestWorld World;
		FHostSlateRenderer Renderer;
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
