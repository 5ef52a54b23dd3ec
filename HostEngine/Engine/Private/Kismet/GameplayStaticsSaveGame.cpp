/*
 * Creates save objects and moves them between three forms: object, byte array and named slot.
 * FHostSaveGameFile converts between object and bytes, and FHostSaveGameStore keeps the bytes.
 * SaveGameToSlot and LoadGameFromSlot only chain the memory step and the slot step, each of which
 * can be used alone. Slots are told apart by name; UserIndex has no effect.
 */
#include "Kismet/GameplayStatics.h"

#include "GameFramework/SaveGame.h"
#include "SaveGame/HostSaveGameFile.h"
#include "SaveGame/HostSaveGameStore.h"
#include "UObject/UObjectGlobals.h"

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
	UClass* Class = SaveGameClass.Get();
	if (Class == nullptr || Class == USaveGame::StaticClass() || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	// The transient package does not keep the object alive, so the caller has to hold a reference
	// to it.
	return NewObject<USaveGame>(GetTransientPackage(), Class);
}

bool UGameplayStatics::SaveGameToMemory(USaveGame* SaveGameObject, TArray<uint8>& OutSaveData)
{
	if (SaveGameObject == nullptr)
	{
		return false;
	}
	FHostSaveGameFile::Write(*SaveGameObject, OutSaveData);
	return true;
}

bool UGameplayStatics::SaveDataToSlot(const TArray<uint8>& InSaveData, const FString& SlotName, const int32 UserIndex)
{
	(void)UserIndex;
	// Empty data fails before the store is called, so whatever the slot holds stays there.
	return InSaveData.Num() > 0 && FHostSaveGameStore::Write(SlotName, InSaveData);
}

bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex)
{
	TArray<uint8> Data;
	return SaveGameToMemory(SaveGameObject, Data) && SaveDataToSlot(Data, SlotName, UserIndex);
}

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, const int32 UserIndex)
{
	(void)UserIndex;
	return FHostSaveGameStore::Exists(SlotName);
}

USaveGame* UGameplayStatics::LoadGameFromMemory(const TArray<uint8>& InSaveData)
{
	return FHostSaveGameFile::Read(InSaveData.GetData(), InSaveData.Num());
}

bool UGameplayStatics::LoadDataFromSlot(TArray<uint8>& OutSaveData, const FString& SlotName, const int32 UserIndex)
{
	(void)UserIndex;
	return FHostSaveGameStore::Read(SlotName, OutSaveData);
}

USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, const int32 UserIndex)
{
	TArray<uint8> Data;
	return LoadDataFromSlot(Data, SlotName, UserIndex) ? LoadGameFromMemory(Data) : nullptr;
}

bool UGameplayStatics::DeleteGameInSlot(const FString& SlotName, const int32 UserIndex)
{
	(void)UserIndex;
	return FHostSaveGameStore::Delete(SlotName);
}
