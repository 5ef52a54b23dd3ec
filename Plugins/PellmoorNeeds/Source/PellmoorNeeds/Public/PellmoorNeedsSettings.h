#pragma once

#include "CoreMinimal.h"
#include "Engine/DeveloperSettings.h"
#include "Curves/CurveFloat.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "PellmoorNeedsPreset.h"
#include "PellmoorNeedsTypes.h"
#include "PellmoorNeedsSettings.generated.h"

/**
 * Project-wide defaults of the needs system, stored in the project's game configuration.
 * Read only, through the class default object.
 */
UCLASS(Config = Game, DefaultConfig)
class PELLMOORNEEDS_API UPellmoorNeedsSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	/** Fills in the built-in needs and status effects; the configuration is applied on top afterwards. */
	UPellmoorNeedsSettings(const FObjectInitializer& ObjectInitializer);

	/** The class default object; never null. */
	static const UPellmoorNeedsSettings* Get();

	virtual FName GetCategoryName() const override;

	/** Feature switches for every component without an override or preset of its own; Features apply when unset or not loadable. */
	UPROPERTY(EditAnywhere, Config, Category = "Features")
	TSoftObjectPtr<UPellmoorNeedsPreset> FeaturePreset;

	UPROPERTY(EditAnywhere, Config, Category = "Features")
	FPellmoorNeedsFeatures Features;

	/** First entries of every need list of a component that uses the default needs. */
	UPROPERTY(EditAnywhere, Config, Category = "Needs")
	TArray<FPellmoorNeedsDefinition> DefaultNeeds;

	/** Searched last, after a component's own and custom definitions. */
	UPROPERTY(EditAnywhere, Config, Category = "Status Effects")
	TArray<FPellmoorNeedsStatusEffect> DefaultStatusEffects;

	/** HUD widget class for components that name none; the built-in needs widget when empty or not a user widget. */
	UPROPERTY(EditAnywhere, Config, Category = "HUD", meta = (MetaClass = "UserWidget"))
	FSoftClassPath HUDWidgetClass;

	/** Theme of every HUD widget that has none of its own. */
	UPROPERTY(EditAnywhere, Config, Category = "HUD")
	FPellmoorNeedsTheme Theme;

	/** Base ambient temperature, in degrees of the temperature need. */
	UPROPERTY(EditAnywhere, Config, Category = "Temperature")
	float AmbientTemperature = 20.f;

	UPROPERTY(EditAnywhere, Config, Category = "Temperature|Day Night")
	bool bUseDayNightCycle = false;

	/** Real minutes per 24-hour day. */
	UPROPERTY(EditAnywhere, Config, Category = "Temperature|Day Night", meta = (ClampMin = "0.01"))
	float DayLengthMinutes = 24.f;

	/** Hour of the day at the start. */
	UPROPERTY(EditAnywhere, Config, Category = "Temperature|Day Night", meta = (ClampMin = "0.0", ClampMax = "24.0"))
	float StartTimeOfDay = 10.f;

	/** Degrees the ambient temperature drops at night. */
	UPROPERTY(EditAnywhere, Config, Category = "Temperature|Day Night")
	float NightTemperatureDrop = 10.f;

	/** Replaces the built-in day/night formula when set and loadable. */
	UPROPERTY(EditAnywhere, Config, Category = "Temperature|Day Night")
	TSoftObjectPtr<UCurveFloat> DayNightCurve;
};
