/*
 * Runs one world's end of the network session, as server or client. TickDispatch hands due packets
 * to a receiver; TickFlush advances the clock, lets a server replicate the actors that are due,
 * prunes the ids of dead objects and sends each connection's buffer. Remote calls enter through a
 * shared hook and go into the same buffers as property updates, so the two keep the order in which
 * they were written. Net ids name objects across the connection, with 0 meaning none.
 */
#include "Engine/NetDriver.h"

#include "Components/ActorComponent.h"
#include "Engine/NetConnection.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Net/HostNetActorOf.h"
#include "Net/HostNetMessage.h"
#include "Net/HostNetObjectResolvers.h"
#include "Net/HostNetPacketReceiver.h"
#include "Net/HostNetReplicationSender.h"
#include "UObject/HostRPCHooks.h"
#include "UObject/UnrealType.h"

namespace
{
	// Frames of 1/60 s land exactly on a 30 Hz update despite float steps.
	constexpr double UpdateTimeSlack = 1e-4;
	// Caps the update period at 100 seconds and keeps a zero or negative frequency out of the
	// division.
	constexpr float MinNetUpdateFrequency = 0.01f;

	// True means the call has been dealt with and must not run locally; without a world or driver
	// it runs as a plain call.
	bool RouteRemoteFunction(UObject* Object, UFunction* Function, void* Parms)
	{
		const UWorld* World = Object != nullptr ? Object->GetWorld() : nullptr;
		UNetDriver* Driver = World != nullptr ? World->GetNetDriver() : nullptr;
		return Driver != nullptr && Driver->ProcessRemoteFunction(Object, Function, Parms);
	}

	UNetDriver* CreateDriver(UWorld* InWorld)
	{
		if (InWorld == nullptr || InWorld->GetNetDriver() != nullptr)
		{
			return nullptr;
		}
		FHostRPCHooks::Route = &RouteRemoteFunction;
		// The world is passed as outer because the constructor takes World from there.
		UNetDriver* Driver = NewObject<UNetDriver>(InWorld);
		InWorld->SetNetDriver(Driver);
		return Driver;
	}
}

UNetDriver::UNetDriver(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	World = Cast<UWorld>(GetOuter());
}

UNetDriver* UNetDriver::HostCreateServer(UWorld* InWorld)
{
	return CreateDriver(InWorld);
}

UNetDriver* UNetDriver::HostCreateClient(UWorld* InWorld)
{
	UNetDriver* Driver = CreateDriver(InWorld);
	if (Driver != nullptr)
	{
		// A client's connection to its server exists from the start; HostConnectClient links it.
		Driver->ServerConnection = NewObject<UNetConnection>(Driver);
		Driver->ServerConnection->Driver = Driver;
	}
	return Driver;
}

UNetConnection* UNetDriver::HostConnectClient(UNetDriver* ClientDriver, int32 LatencyFrames)
{
	// Refuses a client driver that is already linked: linking again would leave its first
	// server-side connection pointing at a peer that no longer points back.
	if (!IsServer() || World == nullptr || ClientDriver == nullptr || ClientDriver->IsServer() || ClientDriver->ServerConnection->GetHostPeer() != nullptr)
	{
		return nullptr;
	}
	UNetConnection* Connection = NewObject<UNetConnection>(this);
	Connection->Driver = this;
	Connection->HostLatencyFrames = LatencyFrames;
	ClientDriver->ServerConnection->HostLatencyFrames = LatencyFrames;
	UNetConnection::HostLink(Connection, ClientDriver->ServerConnection);
	ClientConnections.Add(Connection);
	FString Error;
	// Driver, link and list entry are in place first, so calls made while the player is spawned
	// can find the connection.
	World->SpawnPlayActor(Connection, ROLE_AutonomousProxy, Error);
	return Connection;
}

void UNetDriver::TickDispatch(float DeltaTime)
{
	(void)DeltaTime;
	// A copy, so connections added or removed while packets are handled do not disturb the loop.
	TArray<UNetConnection*> Connections = ClientConnections;
	if (ServerConnection != nullptr)
	{
		Connections.Add(ServerConnection);
	}
	TArray<TArray<uint8>> Packets;
	for (UNetConnection* Connection : Connections)
	{
		if (!IsValid(Connection) || Connection->IsClosed())
		{
			continue;
		}
		Connection->HostTakeDuePackets(Packets);
		for (const TArray<uint8>& Packet : Packets)
		{
			HostReceivePacket(Connection, Packet.GetData(), Packet.Num());
		}
	}
}

void UNetDriver::TickFlush(float DeltaSeconds)
{
	// Ignores NaN, infinite and negative steps, which would spoil the clock that update times are
	// compared with.
	if (FMath::IsFinite(DeltaSeconds) && DeltaSeconds > 0.f)
	{
		ElapsedTime += DeltaSeconds;
	}
	if (IsServer())
	{
		ServerReplicateActors();
		PruneNetIds();
	}
	for (UNetConnection* Connection : ClientConnections)
	{
		if (IsValid(Connection))
		{
			Connection->FlushNet();
		}
	}
	if (ServerConnection != nullptr)
	{
		ServerConnection->FlushNet();
	}
}

void UNetDriver::ServerReplicateActors()
{
	if (World == nullptr)
	{
		return;
	}
	const AWorldSettings* Settings = World->GetWorldSettings();
	TArray<AActor*> Candidates;
	TArray<AActor*> Due;
	for (AActor* Actor : World->GetActors())
	{
		if (!IsValid(Actor) || Actor->IsActorBeingDestroyed() || !Actor->GetIsReplicated() || !Actor->HasAuthority() || Actor == Settings)
		{
			continue;
		}
		// Actors not yet due are listed too, or CloseStaleChannels would close the channels of
		// those merely waiting.
		Candidates.Add(Actor);
		double& NextTime = NextUpdateTimes.FindOrAdd(Actor);
		if (NextTime > ElapsedTime + UpdateTimeSlack)
		{
			continue;
		}
		Due.Add(Actor);
		const double Period = 1.0 / FMath::Max(Actor->NetUpdateFrequency, MinNetUpdateFrequency);
		// Counting from the scheduled time keeps the average rate; after a long gap it restarts
		// from now instead of catching up in a burst. With a period of 0.5 and NextTime 1.0, a
		// clock of 1.2 gives 1.5 and a clock of 3.0 gives 3.5.
		NextTime = NextTime + Period > ElapsedTime ? NextTime + Period : ElapsedTime + Period;
	}
	for (UNetConnection* Connection : ClientConnections)
	{
		if (!IsValid(Connection) || Connection->IsClosed())
		{
			continue;
		}
		FHostNetReplicationSender Sender(*this, *Connection);
		Sender.CloseStaleChannels(Candidates);
		// Every channel of this round opens before any state is written, so references between them resolve.
		TArray<FHostActorChannel*> Updates;
		for (AActor* Actor : Due)
		{
			if (Sender.IsRelevant(Actor))
			{
				// The pointers survive later openings because the connection holds each channel
				// through a unique pointer, so growing the array does not move the channels.
				Updates.Add(&Sender.OpenOrSync(Actor));
			}
		}
		for (FHostActorChannel* Channel : Updates)
		{
			Sender.WriteUpdate(*Channel);
		}
	}
}

void UNetDriver::PruneNetIds()
{
	TArray<TWeakObjectPtr<UObject>> Stale;
	for (const TPair<TWeakObjectPtr<UObject>, uint32>& Entry : NetIds)
	{
		if (!Entry.Key.IsValid())
		{
			Stale.Add(Entry.Key);
		}
	}
	for (const TWeakObjectPtr<UObject>& Object : Stale)
	{
		ObjectsByNetId.Remove(NetIds.FindRef(Object));
		NetIds.Remove(Object);
		NextUpdateTimes.Remove(TWeakObjectPtr<AActor>(Cast<AActor>(Object.Get())));
	}
	// Update times are swept separately, because scheduling an actor does not give it a net id.
	TArray<TWeakObjectPtr<AActor>> StaleTimes;
	for (const TPair<TWeakObjectPtr<AActor>, double>& Entry : NextUpdateTimes)
	{
		if (!Entry.Key.IsValid())
		{
			StaleTimes.Add(Entry.Key);
		}
	}
	for (const TWeakObjectPtr<AActor>& Actor : StaleTimes)
	{
		NextUpdateTimes.Remove(Actor);
	}
}

// Ids come from a rising counter, so a pruned object's id does not pass to the next new object.
// Both maps are filled together and must stay in step.
uint32 UNetDriver::GetOrAssignNetId(UObject* Object)
{
	const TWeakObjectPtr<UObject> Key(Object);
	if (const uint32* Existing = NetIds.Find(Key))
	{
		return *Existing;
	}
	const uint32 NetId = NextNetId++;
	NetIds.Add(Key, NetId);
	ObjectsByNetId.Add(NetId, Key);
	return NetId;
}

uint32 UNetDriver::HostGetNetId(const UObject* Object) const
{
	return NetIds.FindRef(TWeakObjectPtr<UObject>(const_cast<UObject*>(Object)));
}

UObject* UNetDriver::FindServerObject(uint32 NetId) const
{
	const TWeakObjectPtr<UObject>* Object = ObjectsByNetId.Find(NetId);
	return Object != nullptr ? Object->Get() : nullptr;
}

UObject* UNetDriver::HostFindReceivedObject(uint32 NetId) const
{
	if (ServerConnection == nullptr)
	{
		return nullptr;
	}
	const FHostReceivedObject* Entry = ServerConnection->GetHostState().ReceivedObjects.Find(NetId);
	return Entry != nullptr ? Entry->Object.Get() : nullptr;
}

// Follows the owner chain to the first player controller, and that one alone decides. On a client
// it must be the server connection's controller; on a server its player must be a connection of
// this driver, and any other kind of player gives null.
UNetConnection* UNetDriver::GetOwningConnection(const AActor* Actor) const
{
	for (const AActor* Link = Actor; Link != nullptr; Link = Link->GetOwner())
	{
		const APlayerController* Controller = Cast<APlayerController>(Link);
		if (Controller == nullptr)
		{
			continue;
		}
		if (ServerConnection != nullptr)
		{
			return ServerConnection->PlayerController == Controller ? ServerConnection : nullptr;
		}
		UNetConnection* Connection = Cast<UNetConnection>(Controller->Player);
		return Connection != nullptr && Connection->Driver == this ? Connection : nullptr;
	}
	return nullptr;
}

bool UNetDriver::HostReceivePacket(UNetConnection* Connection, const uint8* Data, int32 Count)
{
	if (Connection == nullptr || Data == nullptr || Count <= 0)
	{
		return false;
	}
	Connection->InTotalBytes += Count;
	++Connection->InTotalPackets;
	FHostNetPacketReceiver Receiver(*this, *Connection);
	if (!Receiver.Receive(Data, Count))
	{
		++Connection->HostRejectedPackets;
		return false;
	}
	return true;
}

// Returns true when the call must not also run here, which covers both calls sent and calls
// dropped.
bool UNetDriver::ProcessRemoteFunction(UObject* Object, UFunction* Function, void* Parms)
{
	AActor* Actor = HostNet::GetActorOf(Object);
	// An actor that does not replicate has nobody to call: everything runs where it is called.
	if (Actor == nullptr || Function == nullptr || !Actor->GetIsReplicated())
	{
		return false;
	}
	if (Function->HasAnyFunctionFlags(FUNC_NetMulticast))
	{
		return ProcessMulticast(Actor, Object, Function, Parms);
	}
	if (Function->HasAnyFunctionFlags(FUNC_NetServer))
	{
		if (Actor->HasAuthority() || IsServer())
		{
			return false;
		}
		// A client may only call the server on what it owns; anything else goes nowhere.
		if (GetOwningConnection(Actor) == ServerConnection)
		{
			SendCall(ServerConnection, Object, Function, Parms);
		}
		return true;
	}
	if (Function->HasAnyFunctionFlags(FUNC_NetClient) && IsServer() && Actor->HasAuthority())
	{
		UNetConnection* Connection = GetOwningConnection(Actor);
		if (Connection == nullptr || Connection->IsClosed())
		{
			// Nobody remote owns the actor: the call runs here, on the server.
			return false;
		}
		FHostNetReplicationSender Sender(*this, *Connection);
		// Read before OpenOrSync, which would open the channel and hide the difference.
		const bool bWasOpen = Connection->GetHostState().FindChannel(Actor) != nullptr;
		FHostActorChannel& Channel = Sender.OpenOrSync(Actor);
		if (!bWasOpen)
		{
			// A new channel gets its state written before the call, so the properties precede it
			// in the buffer; on a channel already open, changes wait for the next regular update.
			Sender.WriteUpdate(Channel);
		}
		SendCall(Connection, Object, Function, Parms);
		return true;
	}
	return false;
}

bool UNetDriver::ProcessMulticast(AActor* Actor, UObject* Object, UFunction* Function, void* Parms)
{
	if (IsServer() && Actor->HasAuthority())
	{
		for (UNetConnection* Connection : ClientConnections)
		{
			// No channel is opened for a multicast: a client that does not have the actor misses
			// the call.
			if (IsValid(Connection) && !Connection->IsClosed() && Connection->GetHostState().FindChannel(Actor) != nullptr)
			{
				SendCall(Connection, Object, Function, Parms);
			}
		}
	}
	// False lets the function run locally as well, on server and client alike.
	return false;
}

// Sends without the ownership and role tests of ProcessRemoteFunction; only nulls are filtered
// here.
void UNetDriver::HostSendRemoteCall(UNetConnection* Connection, UObject* Object, UFunction* Function, void* Parms)
{
	if (Connection != nullptr && Object != nullptr && Function != nullptr)
	{
		SendCall(Connection, Object, Function, Parms);
	}
}

void UNetDriver::SendCall(UNetConnection* Connection, UObject* Object, UFunction* Function, void* Parms)
{
	FHostNetConnectionState& State = Connection->GetHostState();
	const FHostServerObjectResolver ServerResolver(*this, State);
	const FHostClientObjectResolver ClientResolver(State.ReceivedObjects, State.ReceivedNetIds);
	const IHostNetObjectResolver& Resolver = IsServer() ? static_cast<const IHostNetObjectResolver&>(ServerResolver) : ClientResolver;
	const uint32 NetId = Resolver.GetNetIdForObject(Object);
	const UClass* OwnerClass = Function->GetOwnerClass();
	// The refusals come before the first write: a partial message would garble the buffer, and a
	// name indexed here but never sent would shift later indices.
	if (NetId == 0 || OwnerClass == nullptr || Connection->IsClosed())
	{
		return;
	}
	FHostNetWriter& Buffer = Connection->GetSendBuffer();
	FHostNetNameWriter& Names = Connection->GetSendNames();
	Buffer.WriteByte(static_cast<uint8>(EHostNetMessage::Call));
	Buffer.WriteUInt32(NetId);
	Names.Write(Buffer, FName(*OwnerClass->GetPathName()));
	Names.Write(Buffer, Function->GetFName());
	const FHostNetValueWriteContext Context{Buffer, Names, Resolver};
	// No parameter count is written, so both ends must derive the same list in the same order from
	// the function.
	for (const FProperty* Parameter : HostNetCodec::GetCallParameters(Function))
	{
		HostNetCodec::Write(Context, Parameter, Parameter->ContainerPtrToValuePtr<void>(Parms));
	}
}
