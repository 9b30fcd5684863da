/*
 * Carries authored fields beside run-time records, so a test can see what a load, a copy or an
 * event call did to an instance. Describe lists the fields and Methods the calls available by
 * name. Those calls leave their traces in the members.
 */
#pragma once
// An authored test component with one field of each kind the content loader, the copier and
// the authored events handle. Registered as "TestHolder".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/event_list_codec.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/type_registration.h"

class HolderComponent : public Component {
public:
    int32_t count = 0;
    float speed = 0.0f;
    std::string label;
    Ref<GameObject> target;
    Ref<HolderComponent> peer;
    Ref<Transform> anchor;
    std::vector<Ref<GameObject>> targets;
    // A plain pointer that this class never frees.
    const Material* material = nullptr;
    EventList onFire;

    // Run-time state: not authored, not copied.
    int awakes = 0;
    std::vector<std::string> calls;

    void Awake() override { ++awakes; }
    void Fire() { calls.push_back("Fire"); }
    // With count at 2, Add(5) leaves 7 and records "Add 5".
    void Add(int amount) {
        count += amount;
        calls.push_back("Add " + std::to_string(amount));
    }
    // Adds nothing to calls; only the label shows that it ran.
    void Rename(std::string text) { label = std::move(text); }

    // awakes is shown in dumps but not loaded, and calls is left out altogether.
    static void Describe(Fields& f) {
        f.Add("count", &HolderComponent::count)
            .Add("speed", &HolderComponent::speed)
            .Add("label", &HolderComponent::label)
            .Add("target", &HolderComponent::target)
            .Add("peer", &HolderComponent::peer)
            .Add("anchor", &HolderComponent::anchor)
            .Add("targets", &HolderComponent::targets)
            .Add("material", &HolderComponent::material)
            .Add("onFire", &HolderComponent::onFire)
            .Show("awakes", &HolderComponent::awakes);
    }
    // Covers a method without arguments, one taking an int and one taking a string.
    static void Methods(MethodTable& m) {
        m.Add("Fire", &HolderComponent::Fire).Add("Add", &HolderComponent::Add).Add("Rename", &HolderComponent::Rename);
    }
};
