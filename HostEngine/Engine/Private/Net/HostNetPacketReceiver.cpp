/*
 * Receives packets by reading each one twice with the same code: a check pass over a scratch copy
 * of the object table, then an apply pass that changes the world. Receive drives both through
 * ReadPacket, which hands each message to its reader; Pass.bApply decides whether actors are
 * touched. Both passes keep Pass.Objects up to date, because a message may refer to an object
 * opened earlier in the same packet. A reader returns false for malformed data, which ends the
 * packet, and true for a message that is well formed but dropped.
 */
#include "Net/HostNetPacketReceiver.h"

#include "Components/ActorComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Net/HostNetActorOf.h"
#include "Net/HostNetMessage.h"
#include "Net/HostNetObjectResolvers.h"
#include "UObject/UnrealType.h"

namespace
{
	// Names travel as text the first time; a check must decide on that text alone, as it interns nothing.
	bool NamesNothing(const FString& Text)
	{
		return Text.IsEmpty() || Text == TEXT("None");
	}

	UClass* FindClass(const FString& Path)
	{
		// The lookup does not load anything, so a class that is not in memory gives null and the
		// message that names it fails.
		return NamesNothing(Path) ? nullptr : Cast<UClass>(StaticFindObject(UClass::StaticClass(), nullptr, *Path));
	}

	UClass* ReadClass(FHostNetNameReader& Names, FHostNetReader& Reader)
	{
		FString Path;
		Names.Read(Reader, &Path);
		return Reader.IsError() ? nullptr : FindClass(Path);
	}

	// A class whose objects can be made on the receiver: concrete and of the expected kind.
	UClass* ReadConcreteClass(FHostNetNameReader& Names, FHostNetReader& Reader, const UClass* Base)
	{
		UClass* Class = ReadClass(Names, Reader);
		// Keeps spawning and object creation from getting a class they cannot use, such as a
		// component's path in an OpenActor message.
		return Class != nullptr && Class->IsChildOf(Base) && !Class->HasAnyClassFlags(CLASS_Abstract) ? Class : nullptr;
	}

	// A copy on the receiving side may only be a proxy, so ROLE_None and ROLE_Authority are
	// refused.
	bool IsProxyRole(uint8 Role)
	{
		return Role == ROLE_SimulatedProxy || Role == ROLE_AutonomousProxy;
	}

	// Tells actor entries from component entries. For actor 5 with component 6, both entries hold
	// ActorNetId 5, so the test is true for id 5 and false for id 6. A null entry gives false.
	bool IsActorEntry(const FHostReceivedObject* Entry, uint32 NetId)
	{
		return Entry != nullptr && Entry->ActorNetId == NetId;
	}
}

FHostNetPacketReceiver::FHostNetPacketReceiver(UNetDriver& InDriver, UNetConnection& InConnection)
	: Driver(InDriver)
	, Connection(InConnection)
	, State(InConnection.GetHostState())
	, bFromServer(!InDriver.IsServer())
{
}

bool FHostNetPacketReceiver::Receive(const uint8* Data, int32 Count)
{
	FHostNetNameReader& Names = Connection.GetReceiveNames();
	{
		TMap<uint32, FHostReceivedObject> Scratch = State.ReceivedObjects;
		Names.BeginCheck();
		FPass Check;
		Check.Objects = &Scratch;
		FHostNetReader Reader(Data, Count);
		const bool bValid = ReadPacket(Reader, Check);
		// Undone after a good check too, because the apply pass reads the same names from the same
		// bytes again.
		Names.Rollback();
		if (!bValid)
		{
			return false;
		}
	}
	FPass Apply;
	Apply.bApply = true;
	Apply.Objects = &State.ReceivedObjects;
	FHostNetReader Reader(Data, Count);
	const bool bRead = ReadPacket(Reader, Apply);
	Names.Commit();
	// Actors that opened in this packet begin play now that their first state is in.
	for (const TWeakObjectPtr<AActor>& Opened : Apply.OpenedActors)
	{
		// The actor may be gone already, for instance when a later message of the same packet
		// closed it.
		if (AActor* Actor = Opened.Get())
		{
			Actor->PostNetInit();
		}
	}
	return bRead;
}

bool FHostNetPacketReceiver::ReadPacket(FHostNetReader& Reader, FPass& Pass)
{
	const uint32 Length = Reader.ReadUInt32();
	// The length has to match the rest of the buffer exactly: a prefix of 10 needs 10 bytes after
	// it, and 9 or 11 fail. A packet without messages fails as well.
	if (Reader.IsError() || Length == 0 || Length != static_cast<uint32>(Reader.GetRemaining()))
	{
		return false;
	}
	while (!Reader.AtEnd())
	{
		const EHostNetMessage Type = static_cast<EHostNetMessage>(Reader.ReadByte());
		if (!bFromServer && Type != EHostNetMessage::Call)
		{
			return false;
		}
		bool bRead = false;
		switch (Type)
		{
		case EHostNetMessage::OpenActor:
			bRead = ReadOpenActor(Reader, Pass);
			break;
		case EHostNetMessage::AddSubobject:
			bRead = ReadAddSubobject(Reader, Pass);
			break;
		case EHostNetMessage::RemoveSubobject:
			bRead = ReadRemoveSubobject(Reader, Pass);
			break;
		case EHostNetMessage::UpdateActor:
			bRead = ReadUpdateActor(Reader, Pass);
			break;
		case EHostNetMessage::CloseActor:
			bRead = ReadCloseActor(Reader, Pass);
			break;
		case EHostNetMessage::Call:
			bRead = ReadCall(Reader, Pass);
			break;
		default:
			break;
		}
		// An unknown type leaves bRead false and ends the packet. Messages carry no length of
		// their own, so there is no way to step over one.
		if (!bRead || Reader.IsError())
		{
			return false;
		}
	}
	return !Reader.IsError();
}

bool FHostNetPacketReceiver::ReadOpenActor(FHostNetReader& Reader, FPass& Pass)
{
	const uint32 NetId = Reader.ReadUInt32();
	UClass* Class = ReadConcreteClass(Connection.GetReceiveNames(), Reader, AActor::StaticClass());
	const uint8 Role = Reader.ReadByte();
	float Values[6];
	for (float& Value : Values)
	{
		Value = Reader.ReadFloat();
		if (!FMath::IsFinite(Value))
		{
			Reader.SetError();
		}
	}
	const FName StartupName = Connection.GetReceiveNames().Read(Reader);
	// Id 0 means no object, and an id in use cannot be opened again before it is closed.
	if (Reader.IsError() || NetId == 0 || Class == nullptr || !IsProxyRole(Role) || Pass.Objects->Contains(NetId))
	{
		return false;
	}
	FHostReceivedObject Entry;
	Entry.Class = Class;
	Entry.ActorNetId = NetId;
	if (Pass.bApply)
	{
		// The first three floats are the location, the last three pitch, yaw and roll.
		const FTransform Transform(FRotator(Values[3], Values[4], Values[5]), FVector(Values[0], Values[1], Values[2]), FVector(1.f, 1.f, 1.f));
		AActor* Actor = FindStartupActor(StartupName, Class);
		if (Actor == nullptr)
		{
			Actor = SpawnCopy(Class, Transform);
		}
		if (Actor != nullptr)
		{
			Actor->SetRole(static_cast<ENetRole>(Role));
			AdoptPlayerController(Actor);
			// A map actor taken up has finished spawning already; a new copy finishes here, once its role is set.
			Actor->FinishSpawning(Transform);
			Entry.Object = Actor;
			State.ReceivedNetIds.Add(Entry.Object, NetId);
			Pass.OpenedActors.Add(Actor);
		}
	}
	// The entry is added even without an actor, as in the check pass or after a failed spawn, so
	// that later messages for this id still parse.
	Pass.Objects->Add(NetId, Entry);
	return true;
}

AActor* FHostNetPacketReceiver::FindStartupActor(FName Name, const UClass* Class) const
{
	UWorld* World = Driver.GetWorld();
	AActor* Actor = World != nullptr && !Name.IsNone() ? Cast<AActor>(StaticFindObjectFast(AActor::StaticClass(), World, Name)) : nullptr;
	// Only a copy this machine loaded from the map for the server to take up, once, and of the same class.
	const bool bWaiting = Actor != nullptr && Actor->IsNetStartupActor() && Actor->GetRemoteRole() == ROLE_Authority && Actor->GetClass() == Class;
	// The ReceivedNetIds test keeps one map actor from being taken up under two ids. Null makes
	// ReadOpenActor spawn a copy instead.
	return bWaiting && IsValid(Actor) && !Actor->IsActorBeingDestroyed() && !State.ReceivedNetIds.Contains(TWeakObjectPtr<UObject>(Actor)) ? Actor : nullptr;
}

AActor* FHostNetPacketReceiver::SpawnCopy(UClass* Class, const FTransform& Transform) const
{
	UWorld* World = Driver.GetWorld();
	FActorSpawnParameters Parameters;
	Parameters.bRemoteOwned = true;
	// Deferred so that ReadOpenActor can set the role and attach the player controller before it
	// calls FinishSpawning.
	Parameters.bDeferConstruction = true;
	Parameters.bNoFail = true;
	return World != nullptr ? World->SpawnActor(Class, &Transform, Parameters) : nullptr;
}

void FHostNetPacketReceiver::AdoptPlayerController(AActor* Actor)
{
	APlayerController* Controller = Cast<APlayerController>(Actor);
	if (Controller == nullptr)
	{
		return;
	}
	// Only the owner receives a player controller, so any that arrives is this machine's.
	Connection.PlayerController = Controller;
	const UWorld* World = Driver.GetWorld();
	const UGameInstance* GameInstance = World != nullptr ? World->GetGameInstance() : nullptr;
	ULocalPlayer* LocalPlayer = GameInstance != nullptr ? GameInstance->GetFirstGamePlayer() : nullptr;
	// A local player that already has a live controller keeps it; the new one is then recorded on
	// the connection only.
	if (LocalPlayer != nullptr && !IsValid(LocalPlayer->PlayerController))
	{
		Controller->SetPlayer(LocalPlayer);
	}
}

bool FHostNetPacketReceiver::ReadAddSubobject(FHostNetReader& Reader, FPass& Pass)
{
	FHostNetNameReader& Names = Connection.GetReceiveNames();
	const uint32 ActorNetId = Reader.ReadUInt32();
	const uint32 NetId = Reader.ReadUInt32();
	UClass* Class = ReadConcreteClass(Names, Reader, UActorComponent::StaticClass());
	FString ObjectText;
	const FName ObjectName = Names.Read(Reader, &ObjectText);
	const FHostReceivedObject* ActorEntry = Pass.Objects->Find(ActorNetId);
	if (Reader.IsError() || NetId == 0 || Class == nullptr || NamesNothing(ObjectText) || !IsActorEntry(ActorEntry, ActorNetId) || Pass.Objects->Contains(NetId))
	{
		return false;
	}
	FHostReceivedObject Entry;
	Entry.Class = Class;
	Entry.ActorNetId = ActorNetId;
	// ActorEntry points into the table, so it has to be used before the Add at the end, which may
	// move the entries.
	AActor* Actor = Pass.bApply ? Cast<AActor>(ActorEntry->Object.Get()) : nullptr;
	if (Actor != nullptr)
	{
		// A default subobject exists already under the server's name; a component added at run time is made here.
		UObject* Existing = StaticFindObjectFast(nullptr, Actor, ObjectName);
		UActorComponent* Component = Existing != nullptr && Existing->IsA(Class) ? Cast<UActorComponent>(Existing) : nullptr;
		if (Component == nullptr)
		{
			// If an object of another class holds the name, the empty name makes NewObject
			// generate a unique one; reusing the name would clash with that object.
			Component = NewObject<UActorComponent>(Actor, Class, Existing != nullptr ? FName() : ObjectName);
			Component->RegisterComponent();
		}
		Entry.Object = Component;
		State.ReceivedNetIds.Add(Entry.Object, NetId);
	}
	Pass.Objects->Add(NetId, Entry);
	return true;
}

bool FHostNetPacketReceiver::ReadRemoveSubobject(FHostNetReader& Reader, FPass& Pass)
{
	const uint32 NetId = Reader.ReadUInt32();
	const FHostReceivedObject* Entry = Pass.Objects->Find(NetId);
	// An actor's id is refused here, since removing only its own entry would leave its components'
	// entries behind. CloseActor handles actors.
	if (Reader.IsError() || Entry == nullptr || IsActorEntry(Entry, NetId))
	{
		return false;
	}
	if (Pass.bApply)
	{
		if (UActorComponent* Component = Cast<UActorComponent>(Entry->Object.Get()))
		{
			Component->DestroyComponent();
		}
	}
	// Entry points into the table and must not be used after this call.
	ForgetObject(Pass, NetId);
	return true;
}

bool FHostNetPacketReceiver::ReadCloseActor(FHostNetReader& Reader, FPass& Pass)
{
	const uint32 NetId = Reader.ReadUInt32();
	const FHostReceivedObject* Entry = Pass.Objects->Find(NetId);
	if (Reader.IsError() || !IsActorEntry(Entry, NetId))
	{
		return false;
	}
	// Taken now because the loop below removes the entry it comes from.
	AActor* Actor = Pass.bApply ? Cast<AActor>(Entry->Object.Get()) : nullptr;
	// The ids are collected first, as the table cannot lose entries while it is being walked. For
	// actor 5 with components 6 and 7 the list holds all three, because the actor's entry names
	// itself as its actor.
	TArray<uint32> Owned;
	for (const TPair<uint32, FHostReceivedObject>& Object : *Pass.Objects)
	{
		if (Object.Value.ActorNetId == NetId)
		{
			Owned.Add(Object.Key);
		}
	}
	for (const uint32 OwnedId : Owned)
	{
		ForgetObject(Pass, OwnedId);
	}
	// The ids are forgotten before the actor is destroyed, so code that runs during destruction no
	// longer finds them in the tables.
	if (Actor != nullptr)
	{
		if (Connection.PlayerController == Actor)
		{
			Connection.PlayerController = nullptr;
		}
		if (UWorld* World = Actor->GetWorld())
		{
			World->DestroyActor(Actor, true);
		}
	}
	return true;
}

void FHostNetPacketReceiver::ForgetObject(FPass& Pass, uint32 NetId)
{
	if (Pass.bApply)
	{
		// The reverse entry goes first, while the forward entry can still supply its key. The
		// check pass skips this step because ReceivedNetIds is the live table and not a scratch
		// copy.
		if (const FHostReceivedObject* Entry = Pass.Objects->Find(NetId))
		{
			State.ReceivedNetIds.Remove(Entry->Object);
		}
	}
	Pass.Objects->Remove(NetId);
}

bool FHostNetPacketReceiver::ReadUpdateActor(FHostNetReader& Reader, FPass& Pass)
{
	const uint32 NetId = Reader.ReadUInt32();
	const bool bRoleChanged = Reader.ReadBool();
	const uint8 Role = bRoleChanged ? Reader.ReadByte() : 0;
	const uint32 Blocks = Reader.ReadUInt32();
	const FHostReceivedObject* Entry = Pass.Objects->Find(NetId);
	if (Reader.IsError() || !IsActorEntry(Entry, NetId) || (bRoleChanged && !IsProxyRole(Role)))
	{
		return false;
	}
	AActor* Actor = Pass.bApply ? Cast<AActor>(Entry->Object.Get()) : nullptr;
	// The role changes before the properties are read, so the notifies below already see the new
	// one.
	if (Actor != nullptr && bRoleChanged)
	{
		Actor->SetRole(static_cast<ENetRole>(Role));
	}
	TArray<FNotify> Notifies;
	for (uint32 Block = 0; Block < Blocks; ++Block)
	{
		if (!ReadObjectBlock(Reader, Pass, NetId, Notifies))
		{
			return false;
		}
	}
	// Every property of the update is in place before the first notify runs.
	for (const FNotify& Notify : Notifies)
	{
		UObject* Object = Notify.Object.Get();
		// Looked up afresh for each notify, because an earlier one may have destroyed the object.
		UFunction* Function = IsValid(Object) ? Object->FindFunction(Notify.Function) : nullptr;
		// Only a function without parameters can be called here, since ProcessEvent gets no
		// parameter block.
		if (Function != nullptr && Function->ParmsSize == 0)
		{
			Object->ProcessEvent(Function, nullptr);
		}
	}
	return true;
}

bool FHostNetPacketReceiver::ReadObjectBlock(FHostNetReader& Reader, FPass& Pass, uint32 ActorNetId, TArray<FNotify>& OutNotifies)
{
	const uint32 NetId = Reader.ReadUInt32();
	const uint32 Count = Reader.ReadUInt32();
	const FHostReceivedObject* Entry = Pass.Objects->Find(NetId);
	// A block may only touch the actor its message names or that actor's components.
	if (Reader.IsError() || Entry == nullptr || Entry->ActorNetId != ActorNetId)
	{
		return false;
	}
	const TArray<FHostRepProperty>& Properties = FHostRepLayout::Get(Entry->Class).GetProperties();
	// The indexes rise strictly, so a block cannot hold more properties than the class replicates.
	if (Count > static_cast<uint32>(Properties.Num()))
	{
		return false;
	}
	UObject* Object = Pass.bApply ? Entry->Object.Get() : nullptr;
	const FHostClientObjectResolver Resolver(*Pass.Objects, State.ReceivedNetIds);
	const FHostNetValueReadContext Context{Reader, Connection.GetReceiveNames(), Resolver, Driver.GetWorld()};
	// Signed and 64 bits wide, so that -1 lies below every index and the first one may be 0.
	// Indexes 0, 2, 5 pass; 0, 2, 2 fail at the repeated 2.
	int64 Previous = -1;
	for (uint32 Read = 0; Read < Count; ++Read)
	{
		const uint32 Index = Reader.ReadUInt32();
		if (Reader.IsError() || static_cast<int64>(Index) <= Previous || Index >= static_cast<uint32>(Properties.Num()))
		{
			return false;
		}
		Previous = Index;
		const FHostRepProperty& Replicated = Properties[static_cast<int32>(Index)];
		const FProperty* Property = Replicated.Property;
		if (!IsValid(Object))
		{
			// With no live object, as in the check pass, the value is still decoded into a scratch
			// value: only reading it shows where the next one starts.
			FHostNetPropertyValue Scratch(Property);
			if (!HostNetCodec::ReadReplicated(Context, Property, Scratch.Get()))
			{
				return false;
			}
			continue;
		}
		// Read over a copy of the local value: fields that do not travel keep what this machine holds.
		void* Current = Property->ContainerPtrToValuePtr<void>(Object);
		FHostNetPropertyValue Received(Property, Current);
		if (!HostNetCodec::ReadReplicated(Context, Property, Received.Get()))
		{
			return false;
		}
		// Compared before the copy below overwrites the old value. An unchanged property gives a
		// notify only under REPNOTIFY_Always.
		const bool bChanged = !HostNetCodec::Identical(Property, Received.Get(), Current);
		Property->CopyCompleteValue(Current, Received.Get());
		const bool bNotify = Replicated.RepNotifyCondition == REPNOTIFY_Always || bChanged;
		if (bNotify && !Property->RepNotifyFunc.IsNone())
		{
			OutNotifies.Add({Object, Property->RepNotifyFunc});
		}
	}
	return true;
}

// A client looks in the table of objects it received; a server accepts only ids it has announced
// to this connection.
UObject* FHostNetPacketReceiver::FindCallTarget(const FPass& Pass, uint32 NetId) const
{
	if (bFromServer)
	{
		const FHostReceivedObject* Entry = Pass.Objects->Find(NetId);
		return Entry != nullptr ? Entry->Object.Get() : nullptr;
	}
	return FHostServerObjectResolver(Driver, State).GetObjectForNetId(NetId);
}

bool FHostNetPacketReceiver::ReadCall(FHostNetReader& Reader, FPass& Pass)
{
	FHostNetNameReader& Names = Connection.GetReceiveNames();
	const uint32 NetId = Reader.ReadUInt32();
	const UClass* Class = ReadClass(Names, Reader);
	const FName FunctionName = Names.Read(Reader);
	UFunction* Function = Class != nullptr && !Reader.IsError() ? Class->FindFunctionByName(FunctionName) : nullptr;
	// A server takes only server calls; a client only client and multicast calls.
	const EFunctionFlags Expected = bFromServer ? (FUNC_NetClient | FUNC_NetMulticast) : FUNC_NetServer;
	// A function without the expected flag fails the whole packet, unlike the calls dropped
	// further down.
	if (Reader.IsError() || Function == nullptr || !Function->HasAnyFunctionFlags(Expected))
	{
		return false;
	}
	FHostNetFunctionParms Parms(Function);
	const FHostServerObjectResolver ServerResolver(Driver, State);
	const FHostClientObjectResolver ClientResolver(*Pass.Objects, State.ReceivedNetIds);
	const IHostNetObjectResolver& Resolver = bFromServer ? static_cast<const IHostNetObjectResolver&>(ClientResolver) : ServerResolver;
	const FHostNetValueReadContext Context{Reader, Names, Resolver, Driver.GetWorld()};
	// The parameters are read before the target is looked up, because even a dropped call has to
	// be consumed in full for the next message to start at the right byte.
	for (const FProperty* Parameter : HostNetCodec::GetCallParameters(Function))
	{
		if (!HostNetCodec::Read(Context, Parameter, Parameter->ContainerPtrToValuePtr<void>(Parms.Get())))
		{
			return false;
		}
	}
	if (!Pass.bApply)
	{
		return true;
	}
	// Calls on objects that are gone, and server calls from a connection that does not own the actor, are dropped.
	UObject* Target = FindCallTarget(Pass, NetId);
	// Function was found on the class the packet names, so the target must be of that class before
	// its parameters and code fit.
	if (!IsValid(Target) || !Target->IsA(Class))
	{
		return true;
	}
	if (!bFromServer && Driver.GetOwningConnection(HostNet::GetActorOf(Target)) != &Connection)
	{
		return true;
	}
	Function->Invoke(Target, Parms.Get());
	return true;
}
