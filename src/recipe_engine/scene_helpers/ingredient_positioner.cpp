/*
 * Spreads ingredient objects through a box so that they overlap less. Objects are collected with
 * AddIngredient, and ForceUpdatePosition then does the layout: GridCreation fits the box to its
 * top marker and cuts its height into one slot per ingredient, and PositioningItemsBySize hands
 * the slots out from the tallest object down. The slots in m_Grid fix height and depth, while the
 * sideways place is partly random, so repeated calls give different layouts.
 */
#include "recipe_engine/scene_helpers/ingredient_positioner.h"

#include "engine/physics/colliders_3d.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace {

Bounds ColliderBounds(const SceneObject& object) {
    const auto* collider = object.GetComponent<Collider3D>();
    return collider != nullptr ? collider->WorldBounds() : Bounds{object.GetTransform().Position(), Vector3(0.0f)};
}

/// A collider that is not a box has no centre to allow for.
Vector3 BoxCentre(const SceneObject& object) {
    const auto* box = object.GetComponent<BoxCollider>();
    return box != nullptr ? box->Center() : Vector3(0.0f);
}

} // namespace

void IngredientPositioner::Describe(Fields& fields) {
    RecipeItem::Describe(fields);
    fields.Add("m_BoxCollider", m_BoxCollider, Required);
    fields.Add("m_IngredientPositionerTop", m_IngredientPositionerTop);
    fields.Add("m_IngredientOpenAnchor", m_IngredientOpenAnchor);
    fields.AddMethod("ForceUpdatePosition", this, &IngredientPositioner::ForceUpdatePosition);
    fields.AddMethod("DestroyAllItems", this, &IngredientPositioner::DestroyAllItems);
}

void IngredientPositioner::AddIngredient(SceneObject& object) {
    m_Ingredients.emplace_back(object);
}

void IngredientPositioner::ForceUpdatePosition() {
    // GridCreation writes only as many slots as there are ingredients, so older ones would remain
    // after the list shrank.
    m_Grid.clear();
    GridCreation();
    PositioningItemsBySize();
}

void IngredientPositioner::GridCreation() {
    if (m_IngredientPositionerTop) {
        const float top = m_IngredientPositionerTop->GetTransform().Position().y;
        const Bounds bounds = m_BoxCollider->WorldBounds();
        const float height = top - bounds.Min().y;
        // Converts world height to the collider's local size. If a local height of 2 measures 4 in
        // the world, the factor is 0.5, and a wanted height of 3 becomes 1.5.
        const float scaleY = bounds.size.y > 0.0f ? std::abs(m_BoxCollider->Size().y) / bounds.size.y : 1.0f;
        const Vector3 size = m_BoxCollider->Size();
        m_BoxCollider->SetSize(Vector3(size.x, height * scaleY, size.z));
        const float middle = top - height / 2.0f;
        for (SceneObject* moved : {m_IngredientOpenAnchor.Get(), &Owner()}) {
            if (moved != nullptr) {
                const Vector3 position = moved->GetTransform().Position();
                moved->GetTransform().SetPosition(Vector3(position.x, middle, position.z));
            }
        }
    }
    const int count = static_cast<int>(m_Ingredients.size());
    if (count == 0) {
        return;
    }
    const float boxHeight = m_BoxCollider->WorldBounds().size.y;
    const float band = boxHeight / static_cast<float>(count);
    const float half = boxHeight / 2.0f;
    for (int k = 0; k < count; ++k) {
        // Slots mark the lower edge of each band, measured from the middle of the box. A height of
        // 4 with four ingredients gives 1, 0, -1 and -2; a single ingredient gets 0, the middle.
        const float y = count == 1 ? half - band / 2.0f : half - band * static_cast<float>(k + 1);
        m_Grid[k] = Vector3(0.0f, y, -static_cast<float>(INGREDIENTS_DEPTH * k));
    }
}

void IngredientPositioner::PositioningItemsBySize() {
    std::vector<SceneObject*> objects;
    for (const Ref<SceneObject>& object : m_Ingredients) {
        if (object) {
            objects.push_back(object);
        }
    }
    if (objects.size() < 2) {
        return;
    }
    // Tallest first; equal heights keep the order in which they were added.
    std::ranges::stable_sort(objects, std::greater<>(),
                             [](const SceneObject* object) { return ColliderBounds(*object).size.y; });
    const float boxWidth = m_BoxCollider->WorldBounds().size.x;
    const float edge = boxWidth / 2.0f;
    bool isLeft = true;
    for (int k = 0; k < static_cast<int>(objects.size()); ++k) {
        if (!m_Grid.contains(k)) {
            continue;
        }
        SceneObject& object = *objects[k];
        const Bounds bounds = ColliderBounds(object);
        const Vector3 centre = BoxCentre(object);
        const float width = bounds.size.x;
        const float halfWidth = width / 2.0f - centre.x;
        float x = 0.0f;
        if (width >= boxWidth) {
            // An object as wide as the box or wider is lined up with its left edge: box width 10
            // and object width 12 give x = 6 - 5 = 1, so with a centred collider its left side is
            // at -5.
            x = halfWidth - edge;
        } else {
            if (width < edge) {
                // Keeps a narrow object within one half. For box width 10, object width 2 and no
                // centre offset, x lies between -4 and -1 on the left, or 1 and 4 on the right.
                x = isLeft ? Random::Range(halfWidth - edge, -halfWidth) : Random::Range(halfWidth, edge - halfWidth);
            } else {
                x = Random::Range(halfWidth - edge, edge - halfWidth);
            }
            // The next narrow one goes to the other half.
            isLeft = x > 0.0f;
        }
        const Vector3 slot = m_Grid.at(k);
        // Half the height is added so that the object's underside, not its middle, rests on the
        // slot; the collider's centre offset is taken out.
        object.GetTransform().SetLocalPosition(Vector3(x, slot.y + bounds.size.y / 2.0f - centre.y, slot.z));
    }
}

// Destroys the objects themselves, whereas OnDestroy only lets go of the references.
void IngredientPositioner::DestroyAllItems() {
    for (const Ref<SceneObject>& object : m_Ingredients) {
        if (object) {
            Destroy(object.Get());
        }
    }
    m_Ingredients.clear();
}

void IngredientPositioner::OnDestroy() {
    RecipeItem::OnDestroy();
    m_BoxCollider = nullptr;
    m_IngredientPositionerTop = nullptr;
    m_Grid.clear();
    m_Ingredients.clear();
}
