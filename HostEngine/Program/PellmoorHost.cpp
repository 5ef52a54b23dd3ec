// The host program. Given a .uproject, it starts the statically linked modules as the engine does while the
// program initialises, then runs the modes the command line asks for: the demo played headless by a scripted player
// (-HostTour), in a window (-Window), HUD frames (-HudFrames=); without one it prints the plugin's project settings
// as loaded from the project's configuration and the reflected types of the plugin's script package. It shuts the
// modules down in reverse order.
#include "CoreMinimal.h"
#include "HostHudFrames.h"
#include "HostPrinters.h"
#include "HostTourRun.h"
#include "HostWindowPlay.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/HostReflection.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>

namespace
{
	const TCHAR* const SettingsClassPath = TEXT("/Script/PellmoorNeeds.PellmoorNeedsSettings");
	const TCHAR* const PluginPackage = TEXT("/Script/PellmoorNeeds");

	FString ProjectDirOf(const FString& ProjectFile)
	{
		int32 Slash = INDEX_NONE;
		if (!ProjectFile.FindLastChar(TEXT('/'), Slash))
		{
			return FString(TEXT("./"));
		}
		return ProjectFile.Left(Slash + 1);
	}

	FString JoinArguments(int Argc, char** Argv, int First)
	{
		FString Line;
		for (int Index = First; Index < Argc; ++Index)
		{
			if (!Line.IsEmpty())
			{
				Line += TEXT(" ");
			}
			Line += Argv[Index];
		}
		return Line;
	}

	bool PrintSettings()
	{
		UClass* SettingsClass = StaticLoadClass(UObject::StaticClass(), nullptr, SettingsClassPath);
		if (!SettingsClass)
		{
			std::printf("error: %s is not registered\n", SettingsClassPath);
			return false;
		}
		std::printf("== Project settings [%s] as loaded from %sDefaultGame.ini\n", SettingsClassPath, *FPaths::ProjectConfigDir());
		PrintObjectProperties(SettingsClass->GetDefaultObject());
		return true;
	}
}

int main(int Argc, char** Argv)
{
	if (Argc < 2)
	{
		std::printf("usage: %s <Project.uproject> [command line switches]\n", Argv[0]);
		return 2;
	}
	const FString ProjectFile(Argv[1]);
	if (!FPaths::FileExists(ProjectFile))
	{
		std::printf("error: project file %s not found\n", *ProjectFile);
		return 2;
	}
	FPaths::SetHostProjectDir(ProjectDirOf(ProjectFile));
	FCommandLine::Set(*JoinArguments(Argc, Argv, 2));

	FModuleManager& Modules = FModuleManager::Get();
	Modules.LoadAllRegisteredModules();
	TArray<FName> ModuleNames;
	Modules.GetRegisteredModuleNames(ModuleNames);
	std::printf("== Modules loaded:");
	for (const FName& Name : ModuleNames)
	{
		std::printf(" %s", *Name.ToString());
	}
	std::printf("\n");

	FHostReflection::ConstructAllTypes();
	// Each mode asked for on the command line runs; without one the program prints what the modules registered.
	const bool bAnyMode = HostTourRequested() || HostWindowRequested() || HostHudFramesRequested();
	const bool bPrinted = bAnyMode || (PrintSettings() && PrintScriptPackage(PluginPackage));
	const bool bToured = !HostTourRequested() || HostPlayTour() == 0;
	const bool bPlayed = !HostWindowRequested() || HostPlayWindowed() == 0;
	const bool bRendered = !HostHudFramesRequested() || HostRenderHudFrames() == 0;

	Modules.UnloadModulesAtShutdown();
	return bPrinted && bToured && bPlayed && bRendered ? 0 : 1;
}
