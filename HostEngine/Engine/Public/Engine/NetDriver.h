#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "NetDriver.generated.h"

class AActor;
class UFunction;
class UNetConnection;
class UWorld;
struct FHostActorChannel;

/**
 * The network of one world. A server's driver replicates its actors to every client connection and takes their
 * server calls; a client's driver reads what its server sends and carries its calls to the server. The world calls
 * TickDispatch before its frame and TickFlush after it.
 */
UCLASS(Transient)
class ENGINE_API UNetDriver : public UObject
{
	GENERATED_BODY()

public:
	UNetDriver(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Null on a server; a client's link to its server.
	UPROPERTY()
	UNetConnection* ServerConnection = nullptr;

	// A server's links to its clients, in the order they joined.
	UPROPERTY()
	TArray<UNetConnection*> ClientConnections;

	// Host-only: gives World a server or client driver. The world's net mode is set by the caller.
	static UNetDriver* HostCreateServer(UWorld* InWorld);
	static UNetDriver* HostCreateClient(UWorld* InWorld);

	// Host-only: links a client driver to this server and logs the player in through the game mode (controller and
	// pawn). Returns this server's connection to that client, or null when either driver cannot take it.
	UNetConnection* HostConnectClient(UNetDriver* ClientDriver, int32 LatencyFrames = 0);

	virtual UWorld* GetWorld() const override { return World; }
	bool IsServer() const { return ServerConnection == nullptr; }

	// Reads the packets due on every connection.
	virtual void TickDispatch(float DeltaTime);
	// A server replicates the actors whose net update is due; then every connection sends its packet.
	virtual void TickFlush(float DeltaSeconds);

	// The connection at the end of the actor's owner chain: its player controller's. Null for actors nobody owns and
	// for actors of a local player.
	UNetConnection* GetOwningConnection(const AActor* Actor) const;

	// Sends a Server, Client or NetMulticast call where it belongs; false when the call is to run here instead.
	bool ProcessRemoteFunction(UObject* Object, UFunction* Function, void* Parms);

	// Host-only: writes one call to Connection without the sender's checks, as a client that breaks the rules would.
	void HostSendRemoteCall(UNetConnection* Connection, UObject* Object, UFunction* Function, void* Parms);

	// Reads one packet that came in on Connection. A malformed or truncated packet changes nothing and is refused.
	bool HostReceivePacket(UNetConnection* Connection, const uint8* Data, int32 Count);

	// Host-only: the id a server gave the object (0 for none), and a client's copy of the object with that id.
	uint32 HostGetNetId(const UObject* Object) const;
	UObject* HostFindReceivedObject(uint32 NetId) const;

	// The server's object with that id, while it lives.
	UObject* FindServerObject(uint32 NetId) const;

private:
	friend class FHostNetReplicationSender;
	friend class FHostNetPacketReceiver;

	uint32 GetOrAssignNetId(UObject* Object);
	void ServerReplicateActors();
	void PruneNetIds();
	void SendCall(UNetConnection* Connection, UObject* Object, UFunction* Function, void* Parms);
	bool ProcessMulticast(AActor* Actor, UObject* Object, UFunction* Function, void* Parms);

	UPROPERTY()
	UWorld* World = nullptr;

	TMap<TWeakObjectPtr<UObject>, uint32> NetIds;
	TMap<uint32, TWeakObjectPtr<UObject>> ObjectsByNetId;
	TMap<TWeakObjectPtr<AActor>, double> NextUpdateTimes;
	double ElapsedTime = 0.0;
	uint32 NextNetId = 1;
};
