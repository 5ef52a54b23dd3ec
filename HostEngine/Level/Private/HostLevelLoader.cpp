/*
 * Builds a world's actors from map text. LoadMapFile reads the file and passes its text to
 * LoadMapText, which parses all of it before PlaceActor touches the world, so a syntax error
 * places nothing. PlaceActor then spawns each actor unfinished, applies its settings and
 * components and finishes it last. From there on faults are local: a refused setting, component or
 * actor is added to the errors and loading goes on.
 */
#include "HostLevelLoader.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "HostContentSettings.h"
#include "HostContentText.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Keys read for the spawn transform rather than applied as settings.
	bool IsTransformKey(const FString& Key)
	{
		return Key == TEXT("Location") || Key == TEXT("Rotation") || Key == TEXT("Scale3D");
	}

	FString At(const FString& SourceName, int32 Line, const FString& Reason)
	{
		return FString::Printf(TEXT("%s:%d: %s"), *SourceName, Line, *Reason);
	}

	UClass* FindConcreteClass(const FString& ClassPath, UClass* Base)
	{
		UClass* Class = ClassPath.Len() < NAME_SIZE ? StaticLoadClass(Base, nullptr, *ClassPath) : nullptr;
		// The base is checked again after loading, and an abstract class counts as not found
		// because it cannot be instantiated.
		return Class != nullptr && Class->IsChildOf(Base) && !Class->HasAnyClassFlags(CLASS_Abstract) ? Class : nullptr;
	}

	bool ReadTransform(const FHostContentObject& Entry, FTransform& OutTransform, FString& OutReason)
	{
		FVector Location = FVector::ZeroVector;
		FRotator Rotation = FRotator::ZeroRotator;
		// An absent setting keeps its default, so an actor with no transform keys stands at the
		// origin, unrotated, at scale 1.
		FVector Scale(1.f, 1.f, 1.f);
		const FHostContentSetting* LocationSetting = Entry.FindSetting(TEXT("Location"));
		const FHostContentSetting* RotationSetting = Entry.FindSetting(TEXT("Rotation"));
		const FHostContentSetting* ScaleSetting = Entry.FindSetting(TEXT("Scale3D"));
		// A transform key that is present but unreadable refuses the whole actor, where any other
		// bad setting costs only itself.
		if ((LocationSetting && !HostContentSettings::ReadVector(LocationSetting->Value, Location))
			|| (RotationSetting && !HostContentSettings::ReadRotator(RotationSetting->Value, Rotation))
			|| (ScaleSetting && !HostContentSettings::ReadVector(ScaleSetting->Value, Scale)))
		{
			OutReason = TEXT("the actor's Location, Rotation or Scale3D does not read");
			return false;
		}
		OutTransform = FTransform(Rotation, Location, Scale);
		return true;
	}

	// Whether the class's actors replicate: what makes a map actor the server's on a client.
	bool ClassReplicates(const UClass* Class)
	{
		// Asks the class default object because the answer is needed before the actor exists. A
		// replication setting in the map entry is therefore not considered.
		const AActor* Default = Cast<AActor>(Class->GetDefaultObject());
		return Default != nullptr && Default->GetIsReplicated();
	}

	void ApplySettings(UObject* Object, const FHostContentObject& Entry, const FString& SourceName, TArray<FString>& OutErrors)
	{
		for (const FHostContentSetting& Setting : Entry.Settings)
		{
			FString Reason;
			// Only an actor's transform keys are skipped, as the spawn has used them. On a
			// component "Location" is an ordinary key and goes to Apply.
			if (!(Entry.bActor && IsTransformKey(Setting.Key)) && !HostContentSettings::Apply(Object, Setting, Reason))
			{
				OutErrors.Add(At(SourceName, Setting.Line, Reason));
			}
		}
	}

	UActorComponent* FindOwnComponent(AActor* Actor, FName Name)
	{
		UActorComponent* Component = Cast<UActorComponent>(StaticFindObjectFast(nullptr, Actor, Name));
		// Finds objects directly inside the actor by name, and returns only a component that the
		// actor also owns.
		return Component != nullptr && Component->GetOwner() == Actor ? Component : nullptr;
	}

	// A scene component goes under the named parent, else under the root; the first one of an actor without a
	// root becomes the root.
	void Attach(AActor* Actor, USceneComponent* Component, FName ParentName, const FTransform& ActorTransform)
	{
		USceneComponent* Parent = ParentName.IsNone() ? Actor->GetRootComponent() : Cast<USceneComponent>(FindOwnComponent(Actor, ParentName));
		if (Parent == nullptr)
		{
			Actor->SetRootComponent(Component);
			// An actor's placement is that of its root component, so the new root has to be given
			// the transform the actor was spawned with.
			Component->SetWorldTransform(ActorTransform);
			return;
		}
		// Only records the parent; the attachment is made when AddComponent registers the
		// component.
		Component->SetupAttachment(Parent);
	}

	void AddComponent(AActor* Actor, const FHostContentObject& Entry, const FTransform& ActorTransform, const FString& SourceName, TArray<FString>& OutErrors)
	{
		if (Entry.ClassPath.IsEmpty())
		{
			UActorComponent* Existing = FindOwnComponent(Actor, Entry.Name);
			if (Existing == nullptr)
			{
				OutErrors.Add(At(SourceName, Entry.Line, FString::Printf(TEXT("%s has no component %s"), *Actor->GetName(), *Entry.Name.ToString())));
				return;
			}
			ApplySettings(Existing, Entry, SourceName, OutErrors);
			return;
		}
		UClass* Class = FindConcreteClass(Entry.ClassPath, UActorComponent::StaticClass());
		// The name must be free among everything inside the actor, not just its components,
		// because NewObject would otherwise collide with the object holding it.
		if (Class == nullptr || StaticFindObjectFast(nullptr, Actor, Entry.Name) != nullptr)
		{
			OutErrors.Add(At(SourceName, Entry.Line, FString::Printf(TEXT("no component %s of class %s can be added"), *Entry.Name.ToString(), *Entry.ClassPath)));
			return;
		}
		UActorComponent* Component = NewObject<UActorComponent>(Actor, Class, Entry.Name);
		if (USceneComponent* Scene = Cast<USceneComponent>(Component))
		{
			Attach(Actor, Scene, Entry.AttachParent, ActorTransform);
		}
		ApplySettings(Component, Entry, SourceName, OutErrors);
		// Registered after its parent and settings are in place, so it enters the world already
		// configured.
		Component->RegisterComponent();
	}
}

bool FHostLevelLoader::FindMapFile(const FString& MapObjectPath, FString& OutFile, FString& OutMapName)
{
	// Stays the whole path when there is no dot, so "/Game/Maps/Name" is accepted as well as
	// "/Game/Maps/Name.Name".
	FString Package = MapObjectPath;
	FString ObjectName;
	if (MapObjectPath.Split(TEXT("."), &Package, &ObjectName) && ObjectName.Contains(TEXT("/")))
	{
		return false;
	}
	if (!Package.StartsWith(TEXT("/Game/"), ESearchCase::CaseSensitive) || Package.Contains(TEXT("..")) || Package.Contains(TEXT("\\")))
	{
		return false;
	}
	int32 Slash = INDEX_NONE;
	Package.FindLastChar(TEXT('/'), Slash);
	// The prefix test above guarantees a slash. A path that ends in one, such as "/Game/", leaves
	// an empty name and is refused below.
	OutMapName = Package.RightChop(Slash + 1);
	if (OutMapName.IsEmpty() || (!ObjectName.IsEmpty() && ObjectName != OutMapName))
	{
		return false;
	}
	// "/Game/" is six characters, so "/Game/Maps/Name" leaves "Maps/Name" to go under the content
	// folder.
	OutFile = FPaths::ProjectContentDir() + Package.RightChop(6) + TEXT(".hostmap");
	return true;
}

bool FHostLevelLoader::LoadMapFile(UWorld* World, const FString& File, const FHostLevelLoadOptions& Options, FHostLevelLoadResult& OutResult)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *File))
	{
		OutResult.Errors.Add(FString::Printf(TEXT("%s: cannot be read"), *File));
		return false;
	}
	return LoadMapText(World, Text, File, Options, OutResult);
}

bool FHostLevelLoader::LoadMapText(UWorld* World, const FString& Text, const FString& SourceName, const FHostLevelLoadOptions& Options, FHostLevelLoadResult& OutResult)
{
	TArray<FHostContentObject> Entries;
	FString Error;
	if (World == nullptr || !HostParseContentText(Text, Entries, Error))
	{
		// A null world is tested before parsing, so Error is still empty in that case and a fixed
		// reason is used. Errors are appended, and earlier ones in OutResult stay.
		OutResult.Errors.Add(FString::Printf(TEXT("%s: %s"), *SourceName, World == nullptr ? TEXT("no world") : *Error));
		return false;
	}
	for (const FHostContentObject& Entry : Entries)
	{
		if (!Entry.bActor)
		{
			OutResult.Errors.Add(At(SourceName, Entry.Line, TEXT("a map holds actors only")));
			continue;
		}
		if (AActor* Actor = PlaceActor(World, Entry, SourceName, Options, OutResult.Errors))
		{
			OutResult.Actors.Add(Actor);
		}
	}
	// True means the text parsed, even if every actor in it was refused; the errors tell what is
	// missing.
	return true;
}

AActor* FHostLevelLoader::PlaceActor(UWorld* World, const FHostContentObject& Entry, const FString& SourceName, const FHostLevelLoadOptions& Options, TArray<FString>& OutErrors)
{
	UClass* Class = FindConcreteClass(Entry.ClassPath, AActor::StaticClass());
	FTransform Transform;
	FString Reason;
	if (Class == nullptr)
	{
		OutErrors.Add(At(SourceName, Entry.Line, FString::Printf(TEXT("%s is no actor class"), *Entry.ClassPath)));
		return nullptr;
	}
	if (!ReadTransform(Entry, Transform, Reason))
	{
		OutErrors.Add(At(SourceName, Entry.Line, Reason));
		return nullptr;
	}
	FActorSpawnParameters Parameters;
	Parameters.Name = Entry.Name;
	// Holds back construction until FinishSpawning, so that it runs with the map's settings and
	// components already in place.
	Parameters.bDeferConstruction = true;
	// Map actors are spawned where the map puts them, even when they overlap something.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	// Both must hold: on a client, an actor whose class does not replicate stays the client's own.
	Parameters.bRemoteOwned = Options.bNetClient && ClassReplicates(Class);
	AActor* Actor = World->SpawnActor(Class, &Transform, Parameters);
	if (Actor == nullptr)
	{
		OutErrors.Add(At(SourceName, Entry.Line, FString::Printf(TEXT("%s could not be spawned (is the name taken?)"), *Entry.Name.ToString())));
		return nullptr;
	}
	// Marks the actor as part of the map rather than spawned during play, and is set before
	// finishing so that code run by FinishSpawning can see it.
	Actor->bNetStartup = true;
	ApplySettings(Actor, Entry, SourceName, OutErrors);
	// Added in text order, so a component named as AttachParent must be made by the class or stand
	// earlier in the block.
	for (const FHostContentObject& Component : Entry.Components)
	{
		AddComponent(Actor, Component, Transform, SourceName, OutErrors);
	}
	Actor->FinishSpawning(Transform);
	// Finishing can run game code that destroys the actor, in which case it is left out of the
	// result.
	return IsValid(Actor) ? Actor : nullptr;
}
