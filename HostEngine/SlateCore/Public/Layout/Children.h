#pragma once

#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

class SWidget;

// The children of a widget, in paint order.
class SLATECORE_API FChildren
{
public:
	virtual ~FChildren() = default;
	virtual int32 Num() const = 0;
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;
};

// The children of a widget that has none.
class SLATECORE_API FNoChildren : public FChildren
{
public:
	static FNoChildren NoChildrenInstance;

	int32 Num() const override { return 0; }
	TSharedRef<SWidget> GetChildAt(int32 Index) override;
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
};

// The single child of a compound widget, in its slot.
template <typename SlotType>
class TSupportsOneChildMixin : public FChildren, public SlotType
{
public:
	int32 Num() const override { return 1; }
	TSharedRef<SWidget> GetChildAt(int32) override { return this->GetWidget(); }
	TSharedRef<const SWidget> GetChildAt(int32) const override { return this->GetWidget(); }
};

// The children of a panel: slots it owns, in paint order.
template <typename SlotType>
class TPanelChildren : public FChildren
{
public:
	int32 Num() const override { return Slots.Num(); }
	TSharedRef<SWidget> GetChildAt(int32 Index) override { return Slots[Index]->GetWidget(); }
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Slots[Index]->GetWidget(); }

	// Takes ownership of the slot; returns its index.
	int32 Add(SlotType* Slot) { return Slots.Add(TUniquePtr<SlotType>(Slot)); }
	void Insert(SlotType* Slot, int32 Index) { Slots.Insert(TUniquePtr<SlotType>(Slot), Index); }
	void RemoveAt(int32 Index) { Slots.RemoveAt(Index); }
	void Empty() { Slots.Empty(); }
	bool IsValidIndex(int32 Index) const { return Slots.IsValidIndex(Index); }

	SlotType& operator[](int32 Index) { return *Slots[Index]; }
	const SlotType& operator[](int32 Index) const { return *Slots[Index]; }

private:
	TArray<TUniquePtr<SlotType>> Slots;
};
