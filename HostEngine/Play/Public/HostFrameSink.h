#pragma once

#include "CoreMinimal.h"

class FHostFrame;

// Where finished frames go: files, a window. The frame loop asks a sink for frames only when it wants one.
class HOSTPLAY_API IHostFrameSink
{
public:
	virtual ~IHostFrameSink() = default;
	// Takes one frame; Label says what it shows. False when the frame could not be kept.
	virtual bool Present(const FHostFrame& Frame, const FString& Label) = 0;
};

// Writes each frame as a numbered PNG file, "<folder>/07-warm-up.png", into a folder it makes.
class HOSTPLAY_API FHostPngFrameSink final : public IHostFrameSink
{
public:
	explicit FHostPngFrameSink(const FString& InFolder);

	virtual bool Present(const FHostFrame& Frame, const FString& Label) override;

	const FString& GetFolder() const { return Folder; }
	int32 GetFramesWritten() const { return Written; }

private:
	FString Folder;
	int32 Written = 0;
};
