#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "HostTesting/HostTestWorld.h"
#include "Templates/Function.h"
#include "Templates/SubclassOf.h"
#include "Templates/UniquePtr.h"

class AGameModeBase;
class APawn;
class APlayerController;
class UNetConnection;
class UNetDriver;

// How a networked test session is made.
struct HOSTTESTING_API FHostNetSessionOptions
{
	// NM_DedicatedServer or NM_ListenServer; a listen server has a local player of its own.
	ENetMode ServerNetMode = NM_DedicatedServer;
	int32 NumClients = 2;
	// Extra frames each packet spends on the way, both directions.
	int32 LatencyFrames = 0;
	// The server's game mode; AGameModeBase when unset.
	TSubclassOf<AGameModeBase> GameModeClass;
	// The pawn the game mode gives each player that joins; the game mode's own when unset.
	TSubclassOf<APawn> DefaultPawnClass;
	// The map name of the server's and every client's world; each world is named for its machine when unset.
	FName MapName;
	// Called for each world once it is made, before play begins on the server and before a client joins: where a
	// map's actors are placed. bServer tells the server's world from a client's.
	TFunction<void(UWorld* World, bool bServer)> PrepareWorld;
};

/**
 * A server world and client worlds in one process, each a full host world with its net driver. Each joining client
 * gets a local player; the server logs it in through the game mode (controller and pawn).
 */
class HOSTTESTING_API FHostNetSession
{
public:
	explicit FHostNetSession(const FHostNetSessionOptions& Options = FHostNetSessionOptions());
	~FHostNetSession();
	FHostNetSession(const FHostNetSession&) = delete;
	FHostNetSession& operator=(const FHostNetSession&) = delete;

	FHostTestWorld& GetServer() { return *Server; }
	UWorld* GetServerWorld() const { return Server->GetWorld(); }
	int32 GetNumClients() const { return Clients.Num(); }
	FHostTestWorld& GetClient(int32 ClientIndex) { return *Clients[ClientIndex]; }
	UWorld* GetClientWorld(int32 ClientIndex) const;

	// Joins one more client, at any time (a late joiner gets the current state); returns its index.
	int32 AddClient();

	UNetDriver* GetServerDriver() const;
	UNetDriver* GetClientDriver(int32 ClientIndex) const;
	// The server's connection to that client, and the client's connection to the server.
	UNetConnection* GetServerConnection(int32 ClientIndex) const;
	UNetConnection* GetClientConnection(int32 ClientIndex) const;

	// The client's player controller on the server and its copy on the client (null until it arrived).
	APlayerController* GetServerPlayerController(int32 ClientIndex) const;
	APlayerController* GetClientPlayerController(int32 ClientIndex) const;
	// The pawn the client's controller possesses on the server.
	APawn* GetServerPawn(int32 ClientIndex) const;
	// The client's controller possesses Pawn on the server.
	void Possess(int32 ClientIndex, APawn* Pawn) const;

	// The copy of a server object on that client; null when the object is not replicated there.
	UObject* FindOnClient(int32 ClientIndex, const UObject* ServerObject) const;
	template <class T>
	T* FindOnClient(int32 ClientIndex, const T* ServerObject) const
	{
		return Cast<T>(FindOnClient(ClientIndex, static_cast<const UObject*>(ServerObject)));
	}

	// Runs frames of DeltaSeconds each: the server world, then every client world in order, the tickables that name
	// no world, then the UI of each world that has a viewport.
	void Step(float DeltaSeconds, int32 Frames = 1);
	void StepFor(float Seconds, float DeltaSeconds);

	void TearDown();

private:
	FHostNetSessionOptions Options;
	TUniquePtr<FHostTestWorld> Server;
	TArray<TUniquePtr<FHostTestWorld>> Clients;
	TArray<UNetConnection*> ServerConnections;
};
