/*
 * Keeps one connection's picture of the replicated actors up to date by writing messages into its
 * send buffer. CloseStaleChannels drops actors the connection should no longer have, OpenOrSync
 * announces an actor and its replicated components, and WriteUpdate sends the properties that
 * differ from a shadow of what was last sent. An update names objects by net id, so OpenOrSync has
 * to come before WriteUpdate for an actor. State.Channels and State.SentNetIds record what has
 * been announced and must change together with the messages.
 */
#include "Net/HostNetReplicationSender.h"

#include "Components/ActorComponent.h"
#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "GameFramework/Actor.h"
#include "Net/HostNetMessage.h"
#include "Net/HostNetObjectResolvers.h"
#include "UObject/UnrealType.h"

namespace
{
	// What a new copy on the other side starts from: the class default, or the actor default's own subobject.
	const UObject* GetReplicationArchetype(const UObject* Object)
	{
		const UClass* Class = Object->GetClass();
		if (Object->IsDefaultSubobject())
		{
			const UObject* Outer = Object->GetOuter();
			const UObject* OuterDefault = Outer != nullptr ? Outer->GetClass()->GetDefaultObject() : nullptr;
			UObject* Template = OuterDefault != nullptr ? StaticFindObjectFast(nullptr, const_cast<UObject*>(OuterDefault), Object->GetFName()) : nullptr;
			// The class must match exactly, because the shadow is read from the template at the
			// property offsets of the object's own class.
			if (Template != nullptr && Template->GetClass() == Class)
			{
				return Template;
			}
		}
		return Class->GetDefaultObject();
	}

	// Decides whether a property may go to this connection now. An owner-only property, for
	// instance, passes for the owning connection and fails for the rest. Conditions not listed,
	// COND_None among them, pass.
	bool PassesCondition(ELifetimeCondition Condition, bool bInitial, bool bOwner, ENetRole Role)
	{
		switch (Condition)
		{
		case COND_InitialOnly:
			return bInitial;
		case COND_OwnerOnly:
		case COND_ReplayOrOwner:
			return bOwner;
		case COND_SkipOwner:
			return !bOwner;
		case COND_SimulatedOnly:
		case COND_SimulatedOrPhysics:
		case COND_SimulatedOnlyNoReplay:
		case COND_SimulatedOrPhysicsNoReplay:
			return Role == ROLE_SimulatedProxy;
		case COND_AutonomousOnly:
			return Role == ROLE_AutonomousProxy;
		case COND_InitialOrOwner:
			return bInitial || bOwner;
		case COND_ReplayOnly:
		case COND_Never:
			return false;
		default:
			return true;
		}
	}
}

FHostNetReplicationSender::FHostNetReplicationSender(UNetDriver& InDriver, UNetConnection& InConnection)
	: Driver(InDriver)
	, Connection(InConnection)
	, State(InConnection.GetHostState())
{
}

bool FHostNetReplicationSender::IsRelevant(const AActor* Actor) const
{
	return !Actor->bOnlyRelevantToOwner || Driver.GetOwningConnection(Actor) == &Connection;
}

// An autonomous actor is autonomous only on the connection that owns it; the others are told it is
// a simulated proxy.
ENetRole FHostNetReplicationSender::GetRoleOnConnection(const AActor* Actor) const
{
	const bool bAutonomous = Actor->GetRemoteRole() == ROLE_AutonomousProxy && Driver.GetOwningConnection(Actor) == &Connection;
	return bAutonomous ? ROLE_AutonomousProxy : ROLE_SimulatedProxy;
}

void FHostNetReplicationSender::CloseStaleChannels(const TArray<AActor*>& Candidates)
{
	// Runs from the end because CloseChannel removes the entry at Index, which would shift
	// unvisited entries in a forward loop.
	for (int32 Index = State.Channels.Num() - 1; Index >= 0; --Index)
	{
		AActor* Actor = State.Channels[Index]->Actor.Get();
		if (Actor == nullptr || !Candidates.Contains(Actor) || !IsRelevant(Actor))
		{
			CloseChannel(Index);
		}
	}
}

// A single message closes the actor together with its subobjects, so their ids are all forgotten
// here. The removal must come last, since it destroys the channel that the reference still points
// to.
void FHostNetReplicationSender::CloseChannel(int32 ChannelIndex)
{
	FHostActorChannel& Channel = *State.Channels[ChannelIndex];
	FHostNetWriter& Buffer = Connection.GetSendBuffer();
	Buffer.WriteByte(static_cast<uint8>(EHostNetMessage::CloseActor));
	Buffer.WriteUInt32(Channel.NetId);
	for (const TUniquePtr<FHostObjectReplicator>& Replicator : Channel.Objects)
	{
		State.SentNetIds.Remove(Replicator->Object);
	}
	State.Channels.RemoveAt(ChannelIndex);
}

TUniquePtr<FHostObjectReplicator> FHostNetReplicationSender::MakeReplicator(UObject* Object)
{
	TUniquePtr<FHostObjectReplicator> Replicator(new FHostObjectReplicator());
	Replicator->Object = Object;
	Replicator->NetId = Driver.GetOrAssignNetId(Object);
	Replicator->Layout = &FHostRepLayout::Get(Object->GetClass());
	const UObject* Archetype = GetReplicationArchetype(Object);
	// Filling the shadow from the archetype means the first update carries only what differs from
	// a new copy. If a property's default is 100 and the object holds 100, nothing is sent for it.
	// Shadow entries follow the order of GetProperties, and WriteObjectBlock indexes both with the
	// same number.
	for (const FHostRepProperty& Replicated : Replicator->Layout->GetProperties())
	{
		const void* Default = Replicated.Property->ContainerPtrToValuePtr<void>(Archetype);
		Replicator->Shadow.Add(TUniquePtr<FHostNetPropertyValue>(new FHostNetPropertyValue(Replicated.Property, Default)));
	}
	State.SentNetIds.Add(Replicator->Object, Replicator->NetId);
	return Replicator;
}

FHostActorChannel& FHostNetReplicationSender::OpenOrSync(AActor* Actor)
{
	FHostActorChannel* Channel = State.FindChannel(Actor);
	if (Channel == nullptr)
	{
		TUniquePtr<FHostActorChannel> NewChannel(new FHostActorChannel());
		NewChannel->Actor = Actor;
		// The actor itself is always entry 0, and its net id doubles as the channel's.
		// SyncSubobjects relies on this position.
		NewChannel->Objects.Add(MakeReplicator(Actor));
		NewChannel->NetId = NewChannel->Objects[0]->NetId;
		NewChannel->SentRole = GetRoleOnConnection(Actor);
		// The pointer is taken before ownership moves into the array; the channel stays at the
		// same address after the move.
		Channel = NewChannel.Get();
		State.Channels.Add(MoveTemp(NewChannel));

		FHostNetWriter& Buffer = Connection.GetSendBuffer();
		const FVector Location = Actor->GetActorLocation();
		const FRotator Rotation = Actor->GetActorRotation();
		Buffer.WriteByte(static_cast<uint8>(EHostNetMessage::OpenActor));
		Buffer.WriteUInt32(Channel->NetId);
		Connection.GetSendNames().Write(Buffer, FName(*Actor->GetClass()->GetPathName()));
		Buffer.WriteByte(static_cast<uint8>(Channel->SentRole));
		for (const float Component : {Location.X, Location.Y, Location.Z, Rotation.Pitch, Rotation.Yaw, Rotation.Roll})
		{
			Buffer.WriteFloat(Component);
		}
		// The other side loaded a map actor itself and takes it up by this name; other actors it spawns.
		Connection.GetSendNames().Write(Buffer, Actor->IsNetStartupActor() ? Actor->GetFName() : NAME_None);
	}
	SyncSubobjects(*Channel);
	return *Channel;
}

void FHostNetReplicationSender::SyncSubobjects(FHostActorChannel& Channel)
{
	AActor* Actor = Channel.Actor.Get();
	FHostNetWriter& Buffer = Connection.GetSendBuffer();
	// Stops above 0 to keep the actor's own entry, and runs backwards because entries are removed
	// on the way.
	for (int32 Index = Channel.Objects.Num() - 1; Index > 0; --Index)
	{
		const UActorComponent* Component = Cast<UActorComponent>(Channel.Objects[Index]->Object.Get());
		if (Component == nullptr || Component->IsBeingDestroyed() || !Component->GetIsReplicated() || Component->GetOwner() != Actor)
		{
			Buffer.WriteByte(static_cast<uint8>(EHostNetMessage::RemoveSubobject));
			Buffer.WriteUInt32(Channel.Objects[Index]->NetId);
			State.SentNetIds.Remove(Channel.Objects[Index]->Object);
			Channel.Objects.RemoveAt(Index);
		}
	}
	TInlineComponentArray<UActorComponent*> Components(Actor);
	for (UActorComponent* Component : Components)
	{
		// An id in SentNetIds means the component was already announced, so repeated calls add
		// nothing for it.
		if (!IsValid(Component) || Component->IsBeingDestroyed() || !Component->GetIsReplicated() || State.SentNetIds.Contains(TWeakObjectPtr<UObject>(Component)))
		{
			continue;
		}
		Channel.Objects.Add(MakeReplicator(Component));
		Buffer.WriteByte(static_cast<uint8>(EHostNetMessage::AddSubobject));
		Buffer.WriteUInt32(Channel.NetId);
		Buffer.WriteUInt32(Channel.Objects.Last()->NetId);
		Connection.GetSendNames().Write(Buffer, FName(*Component->GetClass()->GetPathName()));
		Connection.GetSendNames().Write(Buffer, Component->GetFName());
	}
}

// Returns false, with nothing added to Body, when the object is gone or has no change to send.
bool FHostNetReplicationSender::WriteObjectBlock(FHostNetWriter& Body, FHostObjectReplicator& Replicator, bool bOwner, ENetRole Role)
{
	UObject* Object = Replicator.Object.Get();
	if (Object == nullptr)
	{
		return false;
	}
	const bool bInitial = !Replicator.bInitialSent;
	// Set even if nothing turns out to have changed, so an initial-only property gets its one
	// chance in the first pass.
	Replicator.bInitialSent = true;
	const TArray<FHostRepProperty>& Properties = Replicator.Layout->GetProperties();
	TArray<int32, TInlineAllocator<32>> Changed;
	for (int32 Index = 0; Index < Properties.Num(); ++Index)
	{
		const FProperty* Property = Properties[Index].Property;
		// A property held back by its condition keeps its old shadow, so the difference is still
		// found if the condition passes later, as when the actor gains an owner.
		if (PassesCondition(Properties[Index].Condition, bInitial, bOwner, Role)
			&& !HostNetCodec::Identical(Property, Property->ContainerPtrToValuePtr<void>(Object), Replicator.Shadow[Index]->Get()))
		{
			Changed.Add(Index);
		}
	}
	if (Changed.Num() == 0)
	{
		return false;
	}
	const FHostServerObjectResolver Resolver(Driver, State);
	const FHostNetValueWriteContext Context{Body, Connection.GetSendNames(), Resolver};
	Body.WriteUInt32(Replicator.NetId);
	Body.WriteUInt32(static_cast<uint32>(Changed.Num()));
	for (const int32 Index : Changed)
	{
		const FProperty* Property = Properties[Index].Property;
		const void* Current = Property->ContainerPtrToValuePtr<void>(Object);
		// Properties are identified by their index in the layout, so both sides must build it in
		// the same order.
		Body.WriteUInt32(static_cast<uint32>(Index));
		HostNetCodec::WriteReplicated(Context, Property, Current, Replicator.Shadow[Index]->Get());
		// Must follow the write, which needs the old shadow to work out which array elements
		// changed. Copying first would make every array look unchanged.
		Replicator.Shadow[Index]->CopyFrom(Current);
	}
	return true;
}

void FHostNetReplicationSender::WriteUpdate(FHostActorChannel& Channel)
{
	const AActor* Actor = Channel.Actor.Get();
	if (Actor == nullptr)
	{
		return;
	}
	const bool bOwner = Driver.GetOwningConnection(Actor) == &Connection;
	const ENetRole Role = GetRoleOnConnection(Actor);
	const bool bRoleChanged = Role != Channel.SentRole;
	// Blocks are gathered separately because their count goes in front of them and is known only
	// after all objects have been compared.
	FHostNetWriter Body;
	uint32 Blocks = 0;
	for (const TUniquePtr<FHostObjectReplicator>& Replicator : Channel.Objects)
	{
		Blocks += WriteObjectBlock(Body, *Replicator, bOwner, Role) ? 1 : 0;
	}
	// Without blocks Body is empty, so returning drops nothing that a shadow already counts as
	// sent. A changed role alone still goes out, with a block count of 0.
	if (Blocks == 0 && !bRoleChanged)
	{
		return;
	}
	Channel.SentRole = Role;
	FHostNetWriter& Buffer = Connection.GetSendBuffer();
	Buffer.WriteByte(static_cast<uint8>(EHostNetMessage::UpdateActor));
	Buffer.WriteUInt32(Channel.NetId);
	Buffer.WriteBool(bRoleChanged);
	if (bRoleChanged)
	{
		Buffer.WriteByte(static_cast<uint8>(Role));
	}
	Buffer.WriteUInt32(Blocks);
	Buffer.Append(Body);
}
