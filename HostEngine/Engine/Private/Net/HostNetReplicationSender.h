#pragma once

#include "CoreMinimal.h"
#include "Net/HostNetConnectionState.h"

class AActor;
class UNetConnection;
class UNetDriver;

/**
 * Writes a server's actors into one connection's send buffer: opens a channel for each newly relevant actor,
 * announces its replicated components, sends each property the connection's last received copy differs from, and
 * closes the channels of actors that are gone.
 */
class FHostNetReplicationSender
{
public:
	FHostNetReplicationSender(UNetDriver& InDriver, UNetConnection& InConnection);

	bool IsRelevant(const AActor* Actor) const;

	// Closes every channel whose actor is not among the relevant candidates any more (destroyed included).
	void CloseStaleChannels(const TArray<AActor*>& Candidates);

	// The actor's channel, opened first when needed, with its components announced.
	FHostActorChannel& OpenOrSync(AActor* Actor);

	// One update of the actor's changed properties; nothing when nothing changed.
	void WriteUpdate(FHostActorChannel& Channel);

private:
	ENetRole GetRoleOnConnection(const AActor* Actor) const;
	void CloseChannel(int32 ChannelIndex);
	void SyncSubobjects(FHostActorChannel& Channel);
	TUniquePtr<FHostObjectReplicator> MakeReplicator(UObject* Object);
	// Writes the changed properties of one object as a block; false when none changed.
	bool WriteObjectBlock(FHostNetWriter& Body, FHostObjectReplicator& Replicator, bool bOwner, ENetRole Role);

	UNetDriver& Driver;
	UNetConnection& Connection;
	FHostNetConnectionState& State;
};
