#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Net/HostNetPropertyCodec.h"
#include "Net/HostRepLayout.h"
#include "Templates/UniquePtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;

/** The sending side of one object (an actor or a replicated component) on one connection. */
struct FHostObjectReplicator
{
	TWeakObjectPtr<UObject> Object;
	uint32 NetId = 0;
	const FHostRepLayout* Layout = nullptr;
	// What the connection last received of each replicated property, in layout order.
	TArray<TUniquePtr<FHostNetPropertyValue>> Shadow;
	bool bInitialSent = false;
};

/** One actor replicated to one connection: the actor's replicator first, then its components'. */
struct FHostActorChannel
{
	TWeakObjectPtr<AActor> Actor;
	uint32 NetId = 0;
	ENetRole SentRole = ROLE_None;
	TArray<TUniquePtr<FHostObjectReplicator>> Objects;
};

/** An object a client received from its server. */
struct FHostReceivedObject
{
	TWeakObjectPtr<UObject> Object;
	const UClass* Class = nullptr;
	// The actor the object belongs to; its own id for an actor.
	uint32 ActorNetId = 0;
};

/** A connection's replication state; the server uses the sending half, a client the receiving half. */
struct FHostNetConnectionState
{
	TArray<TUniquePtr<FHostActorChannel>> Channels;
	// Every object announced to the connection, with its id.
	TMap<TWeakObjectPtr<UObject>, uint32> SentNetIds;

	TMap<uint32, FHostReceivedObject> ReceivedObjects;
	TMap<TWeakObjectPtr<UObject>, uint32> ReceivedNetIds;

	FHostActorChannel* FindChannel(const AActor* Actor) const;
};
