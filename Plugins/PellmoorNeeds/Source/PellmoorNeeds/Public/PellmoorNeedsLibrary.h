#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PellmoorNeedsTypes.h"
#include "PellmoorNeedsLibrary.generated.h"

class AActor;
class UPellmoorNeedsComponent;
class UTexture2D;

/**
 * Static helpers for Blueprints and the plugin's own actors: the needs component of an actor, consuming an item in
 * one call, the world's temperature and hour, and the HUD's built-in icons. Without a temperature subsystem the
 * readers answer from the project settings and the setters do nothing.
 */
UCLASS()
class PELLMOORNEEDS_API UPellmoorNeedsLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The actor's own needs component, else the one of its controller (for a pawn) or of its pawn (for a controller). */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs")
	static UPellmoorNeedsComponent* FindNeedsComponent(AActor* Actor);

	/** Applies the item to the consumer's needs when it may consume it; false on a client. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Items")
	static bool ApplyConsumable(AActor* Consumer, FName ItemId, const TMap<FName, float>& Effects);

	/** The world's base temperature with its day/night offset; the project's base temperature without a subsystem. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature", meta = (WorldContext = "WorldContextObject"))
	static float GetAmbientTemperature(const UObject* WorldContextObject);

	/** With volumes and heat sources; the project's base temperature without a subsystem. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature", meta = (WorldContext = "WorldContextObject"))
	static float GetTemperatureAtLocation(const UObject* WorldContextObject, FVector Location);

	/** Hour of the day, from 0 up to 24; without a subsystem the hour a world would start at. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature", meta = (WorldContext = "WorldContextObject"))
	static float GetTimeOfDay(const UObject* WorldContextObject);

	/** Changes this world's base temperature only, never the project settings. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature", meta = (WorldContext = "WorldContextObject"))
	static void SetAmbientTemperature(const UObject* WorldContextObject, float Temperature);

	/** Changes this world's hour only, never the project settings. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature", meta = (WorldContext = "WorldContextObject"))
	static void SetTimeOfDay(const UObject* WorldContextObject, float Hours);

	/** The 128-pixel texture the HUD generates for Shape (Auto gives the Circle's); the same object on every call. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|HUD")
	static UTexture2D* GetBuiltInIcon(EPellmoorNeedsIconShape Shape);
};
