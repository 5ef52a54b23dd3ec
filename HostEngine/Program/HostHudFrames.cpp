/*
 * Plays a test world through scripted damage, effects and need changes, and writes pictures of the
 * HUD at chosen times. The command line gives the folder, length, size and picture times. Each
 * pass of the main loop applies the events of its time slice, steps the world, then draws the
 * pictures that have come due. A failed setup or write ends the run with exit code 1.
 */
#include "HostHudFrames.h"

#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "HostFrame.h"
#include "HostGameFrame.h"
#include "HostTesting/HostPngWriter.h"
#include "HostTesting/HostTestWorld.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorTemperatureVolume.h"

#include <cstdio>

namespace
{
	const TCHAR* const GameModeClassPath = TEXT("/Script/PellmoorNeeds.PellmoorNeedsExampleGameMode");
	constexpr float FrameSeconds = 1.0f / 60.0f;

	struct FHudFrameOptions
	{
		FString Folder;
		float Seconds = 180.0f;
		TArray<float> FrameTimes;
		int32 Width = 1920;
		int32 Height = 1080;
	};

	FHudFrameOptions ReadOptions()
	{
		FHudFrameOptions Options;
		const TCHAR* const Line = FCommandLine::Get();
		FParse::Value(Line, TEXT("HudFrames="), Options.Folder);
		FParse::Value(Line, TEXT("HudSeconds="), Options.Seconds);
		FParse::Value(Line, TEXT("ResX="), Options.Width);
		FParse::Value(Line, TEXT("ResY="), Options.Height);
		FString Times = TEXT("5,10.2,25,110,120.5,122");
		FParse::Value(Line, TEXT("HudFrameAt="), Times);
		TArray<FString> Parts;
		Times.ParseIntoArray(Parts, TEXT(","), true);
		for (const FString& Part : Parts)
		{
			const float Time = FCString::Atof(*Part);
			if (FMath::IsFinite(Time) && Time >= 0.0f)
			{
				Options.FrameTimes.Add(Time);
			}
		}
		// The render loop walks the times with one rising index; unsorted, "25,5" would hold the
		// picture for 5 s back until 25 s.
		Options.FrameTimes.Sort();
		return Options;
	}

	FHostTestWorldOptions WorldOptions()
	{
		FHostTestWorldOptions Options;
		Options.MapName = FName(TEXT("HostHudFrames"));
		Options.bWithLocalPlayer = true;
		Options.GameModeClass = StaticLoadClass(AGameModeBase::StaticClass(), nullptr, GameModeClassPath);
		return Options;
	}

	// The events of the script that fall in (From, To] seconds.
	void RunScript(FHostTestWorld& World, UPellmoorNeedsComponent& Needs, float From, float To, TWeakObjectPtr<AActor>& Cold)
	{
		// An event on the boundary of two slices belongs to the earlier one: the 10 s event fires
		// in a slice that ends at 10 and not in one that starts there.
		const auto At = [From, To](float Time) { return From < Time && Time <= To; };
		if (At(10.0f))
		{
			Needs.ApplyDamage(30.0f, nullptr);
		}
		if (At(12.0f))
		{
			Needs.AddStatusEffect(TEXT("WellFed"), 60.0f, 1);
		}
		if (At(20.0f))
		{
			Needs.SetNeedValue(TEXT("Thirst"), 0.0f);
		}
		if (At(30.0f))
		{
			Needs.SetNeedValue(TEXT("Thirst"), 80.0f);
			const APawn* const Pawn = World.GetPlayerPawn();
			Cold = World.Spawn<APellmoorTemperatureVolume>(Pawn ? Pawn->GetActorLocation() : FVector::ZeroVector);
		}
		if (At(120.0f))
		{
			// Cold lives in the caller because the volume is spawned and destroyed in different
			// calls. The weak pointer yields null if the volume has gone already.
			if (AActor* const Volume = Cold.Get())
			{
				Volume->Destroy();
			}
			FText Reason;
			if (!Needs.Sleep(8.0f, Reason))
			{
				std::printf("note: the character could not sleep: %s\n", *Reason.ToString());
			}
		}
	}
}

bool HostHudFramesRequested()
{
	FString Folder;
	return FParse::Value(FCommandLine::Get(), TEXT("HudFrames="), Folder);
}

int32 HostRenderHudFrames()
{
	const FHudFrameOptions Options = ReadOptions();
	FHostTestWorld World(WorldOptions());
	const APawn* const Pawn = World.GetPlayerPawn();
	UPellmoorNeedsComponent* const Needs = Pawn ? Pawn->FindComponentByClass<UPellmoorNeedsComponent>() : nullptr;
	UGameViewportClient* const Viewport = World.GetWorld()->GetGameViewport();
	if (!Needs || !Viewport || Options.Folder.IsEmpty())
	{
		std::printf("error: no player character with a needs component, or no folder for the frames\n");
		return 1;
	}
	FHostFrame Frame(Options.Width, Options.Height);
	// Done before the first step, so the UI is laid out at the frame's size by the first picture.
	FHostGameFrame::SizeViewport(*World.GetWorld(), Frame);
	FHostGameFrame GameFrame;
	TWeakObjectPtr<AActor> Cold;
	int32 NextFrame = 0;
	// Rounding keeps a small division error from losing the last frame: 180 s gives 10800 steps.
	const int32 Frames = FMath::RoundToInt(Options.Seconds / FrameSeconds);
	for (int32 Index = 1; Index <= Frames; ++Index)
	{
		// Computed from the index rather than summed, so rounding errors do not pile up over a
		// long run.
		const float Time = Index * FrameSeconds;
		RunScript(World, *Needs, Time - FrameSeconds, Time, Cold);
		World.Step(FrameSeconds);
		// The half-frame margin picks the nearest step: 5.01 s is drawn after step 301, not 300.
		// Several times can fall on one step, hence the loop. A time of 0 is drawn after the first
		// step, and times past the end are not drawn.
		while (NextFrame < Options.FrameTimes.Num() && Options.FrameTimes[NextFrame] <= Time + 0.5f * FrameSeconds)
		{
			GameFrame.Draw(*World.GetWorld(), Frame);
			// Padding to seven characters, as in "hud_0005.00s.png", keeps the files in time order
			// when sorted by name.
			const FString Path = FPaths::Combine(Options.Folder, FString::Printf(TEXT("hud_%07.2fs.png"), Options.FrameTimes[NextFrame]));
			if (!HostWritePng(Path, Frame.GetWidth(), Frame.GetHeight(), Frame.GetPixels()))
			{
				std::printf("error: could not write %s\n", *Path);
				return 1;
			}
			std::printf("== HUD frame at %.2f s: %s\n", Options.FrameTimes[NextFrame], *Path);
			++NextFrame;
		}
	}
	return 0;
}
