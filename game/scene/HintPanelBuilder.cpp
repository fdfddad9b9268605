#include "game/scene/HintPanelBuilder.h"

#include "game/cube/model/FaceFrames.h"
#include "game/hints/HintBook.h"
#include "game/scene/CardParts.h"
#include "game/scene/CubeValues.h"
#include "game/scene/NamedObject.h"
#include "game/scene/PanelValues.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/UiParts.h"
#include "game/scene/UpdateOrder.h"
#include "game/ui/HintPinButton.h"
#include "game/ui/PanelPager.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace Glimmet {

using namespace PanelValues;
using Orvane::UIElementTouchType;

namespace {

std::string Joined(std::span<const std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

glm::vec4 StickerColor(FaceColor color) { return CubeValues::STICKER_COLORS.at(static_cast<std::size_t>(color)); }

constexpr glm::vec2 CENTER = UiParts::CENTER;
// The home button in the card's top left corner, the pager's buttons
// either side of its dots.
constexpr UiParts::RoundIconButtonPart HOME_BUTTON{
    "HomeButton", CENTER,
    {-(HINT_CARD_SIZE.x * 0.5f - CLOSE_BUTTON_INSET), HINT_CARD_SIZE.y * 0.5f - CLOSE_BUTTON_INSET}, ICON_HOME,
    UIElementTouchType::Ok};
constexpr UiParts::RoundIconButtonPart PREV_BUTTON{
    "PrevButton", CENTER, {-PAGER_BUTTON_X, PAGER_Y}, ICON_PREVIOUS, UIElementTouchType::Ok};
constexpr UiParts::RoundIconButtonPart NEXT_BUTTON{
    "NextButton", CENTER, {PAGER_BUTTON_X, PAGER_Y}, ICON_NEXT, UIElementTouchType::Ok};
// A page button's label, left-aligned inside its padding.
constexpr UiParts::Place PAGE_BUTTON_LABEL{
    "Label", CENTER, {0.0f, 0.0f}, {PAGE_BUTTON_SIZE.x - PanelValues::CARD_PADDING, PAGE_BUTTON_SIZE.y}};
constexpr CardParts::WideButtonPart PIN_BUTTON{
    "PinButton", {0.0f, PIN_BUTTON_Y}, PIN_BUTTON_SIZE, PIN_TEXT, ICON_PIN, true, UIElementTouchType::Ok};
constexpr UiParts::Place STEP_LINES{
    "Lines", CENTER, {0.0f, STEP_LINES_TOP - STEP_LINES_SIZE.y * 0.5f}, STEP_LINES_SIZE};

} // namespace

PanelHint& HintPanelBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, "HintPanelBuilder", "gameScreen");
    const CardParts::CardPanel hint = CardParts::Panel(scene, gameScreen, "Hint", HINT_CARD_Y, HINT_CARD_SIZE);
    Engine::Button& home = UiParts::RoundIconButton(scene, hint.card, HOME_BUTTON);

    const HintContents& contents = HintBook::Contents();
    std::vector<Engine::Ref<Engine::SceneObject>> pages;
    Engine::SceneObject& contentsPage = BuildPage(scene, hint.card, 0, contents.title);
    const std::vector<Engine::Button*> pageButtons = BuildContents(scene, contentsPage, contents);
    pages.emplace_back(&contentsPage);
    int number = 1;
    for (const HintStep& step : HintBook::Steps()) {
        Engine::SceneObject& page = BuildPage(scene, hint.card, number, step.title);
        BuildStep(scene, page, step, number - 1);
        pages.emplace_back(&page);
        ++number;
    }
    for (const CubeNote& note : contents.otherCubes) {
        Engine::SceneObject& page = BuildPage(scene, hint.card, number, note.title);
        BuildCubeNote(scene, page, note);
        pages.emplace_back(&page);
        ++number;
    }

    // The pager row: previous, a dot a page, next.
    Engine::Button& prev = UiParts::RoundIconButton(scene, hint.card, PREV_BUTTON);
    Engine::Button& next = UiParts::RoundIconButton(scene, hint.card, NEXT_BUTTON);
    const float dotStep = INDICATOR_SIZE + INDICATOR_GAP;
    const float firstDot = -0.5f * dotStep * static_cast<float>(pages.size() - 1);
    Engine::SceneObject& dots =
        UiParts::Element(scene, hint.card, "Indicators", CENTER, {0.0f, PAGER_Y},
                         {dotStep * static_cast<float>(pages.size()), INDICATOR_SIZE});
    std::vector<Engine::Ref<Engine::Image>> indicators;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Engine::SceneObject& dot = UiParts::Element(scene, dots, ComposedName("Indicator", static_cast<int>(i)),
                                                    CENTER, {firstDot + dotStep * static_cast<float>(i), 0.0f},
                                                    glm::vec2(INDICATOR_SIZE));
        indicators.emplace_back(&UiParts::AddImage(dot, INDICATOR_UNLIT, UiParts::DISC, false));
    }
    UiParts::AnswerBack(hint.close, UpdateOrder::BACK_HINT_PANEL);

    // The pager first: the panel fetches it from its own object.
    auto& pager = hint.parts.holder.AddComponent<PanelPager>();
    pager.pages = pages;
    pager.indicators = indicators;
    pager.colorLit = INDICATOR_LIT;
    pager.colorUnlit = INDICATOR_UNLIT;
    pager.nextButton = &next;
    pager.prevButton = &prev;
    auto& panel = hint.parts.AddPanel<PanelHint>();
    panel.closeButton = &hint.close;
    panel.homeButton = &home;
    panel.pageButtons.assign(pageButtons.begin(), pageButtons.end());
    return panel;
}

Engine::SceneObject& HintPanelBuilder::BuildPage(Engine::Scene& scene, Engine::SceneObject& card, int number,
                                                 std::string_view title)
{
    Engine::SceneObject& page = UiParts::Stretched(scene, card, ComposedName("HintPage", number));
    CardParts::Heading(scene, page, HINT_CARD_SIZE, title);
    // Only the selected page shows; the pager shows page 0 at every opening.
    page.SetActive(number == 0);
    return page;
}

std::vector<Engine::Button*> HintPanelBuilder::BuildContents(Engine::Scene& scene, Engine::SceneObject& page,
                                                             const HintContents& contents)
{
    using namespace ScreenValues;
    CardParts::Paragraph(scene, page, "Notation", {0.0f, NOTATION_Y}, NOTATION_SIZE, Joined(contents.notation),
                         CARD_SMALL_FONT_SIZE, MUTED_TEXT_COLOR);
    std::vector<Engine::Button*> buttons;
    // Two columns, filled row by row.
    const auto addButton = [&](int number, std::string_view text) {
        const int index = number - 1;
        const float x = (index % 2 == 0 ? -0.5f : 0.5f) * (PAGE_BUTTON_SIZE.x + PAGE_BUTTON_GAP);
        const float y = PAGE_BUTTONS_TOP - static_cast<float>(index / 2) * (PAGE_BUTTON_SIZE.y + PAGE_BUTTON_GAP);
        Engine::SceneObject& object = UiParts::Element(scene, page, ComposedName("PageButton", number),
                                                       CENTER, {x, y}, PAGE_BUTTON_SIZE);
        buttons.push_back(&UiParts::AddButton(object, CHIP_COLOR, UiParts::Rounded(BUTTON_CORNER_RADIUS),
                                              UIElementTouchType::Ok));
        UiParts::AddLabel(UiParts::Element(scene, object, PAGE_BUTTON_LABEL), text, PAGE_BUTTON_FONT_SIZE,
                          TEXT_COLOR, Engine::TextAlignment::MiddleLeft);
    };
    int number = 1;
    for (const HintStep& step : HintBook::Steps()) {
        addButton(number, std::to_string(number) + "  " + std::string(step.title));
        ++number;
    }
    for (const CubeNote& note : contents.otherCubes) {
        addButton(number, note.title);
        ++number;
    }
    return buttons;
}

void HintPanelBuilder::BuildStep(Engine::Scene& scene, Engine::SceneObject& page, const HintStep& step, int idHint)
{
    BuildDiagram(scene, page, step.diagram);
    CardParts::Paragraph(scene, page, STEP_LINES.name, STEP_LINES.position, STEP_LINES.size, Joined(step.lines),
                         CARD_SMALL_FONT_SIZE, ScreenValues::TEXT_COLOR);
    BuildSequences(scene, page, step.sequences, SEQUENCES_TOP, false);
    Engine::Button& pin = CardParts::WideButton(scene, page, PIN_BUTTON);
    pin.GetSceneObject().AddComponent<HintPinButton>().idHint = idHint;
}

void HintPanelBuilder::BuildCubeNote(Engine::Scene& scene, Engine::SceneObject& page, const CubeNote& note)
{
    const float top = HINT_CARD_SIZE.y * 0.5f - 2.0f * CLOSE_BUTTON_INSET - 10.0f;
    Engine::Text& lines = CardParts::Paragraph(scene, page, "NoteLines", {0.0f, 0.0f}, {STEP_LINES_SIZE.x, 1.0f},
                                               Joined(note.lines), CARD_SMALL_FONT_SIZE, ScreenValues::TEXT_COLOR);
    // As tall as its wrapped lines in the UI font (the label measures with
    // the font it has; the stand-in is wider, so this errs on the roomy side).
    const float height = lines.WrappedHeight(STEP_LINES_SIZE.x);
    auto* rect = lines.GetSceneObject().GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta({STEP_LINES_SIZE.x, height});
    rect->SetAnchoredPosition({0.0f, top - height * 0.5f});
    BuildSequences(scene, page, note.sequences, top - height - 24.0f, true);
}

void HintPanelBuilder::BuildDiagram(Engine::Scene& scene, Engine::SceneObject& page, const FaceDiagram& diagram)
{
    const float step = DIAGRAM_TILE_SIZE + DIAGRAM_TILE_GAP;
    Engine::SceneObject& root = UiParts::Element(scene, page, "Diagram", CENTER, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Where each face's grid is centred: Top above Front, the faces
    // together in the middle of the room between the heading and the lines.
    float total = -DIAGRAM_FACE_GAP;
    for (const DiagramFace& face : diagram.faces) {
        total += step * static_cast<float>(face.Size()) - DIAGRAM_TILE_GAP + DIAGRAM_FACE_GAP;
    }
    const float groupTop = (DIAGRAM_TOP + STEP_LINES_TOP + total) * 0.5f;
    const auto centreOf = [&](std::size_t index, int size) {
        const float gridHeight = step * static_cast<float>(size) - DIAGRAM_TILE_GAP;
        return glm::vec2(0.0f, groupTop - gridHeight * 0.5f -
                                   static_cast<float>(index) * (gridHeight + DIAGRAM_FACE_GAP));
    };
    const auto cellPoint = [&](glm::vec2 centre, int size, int x, int y) {
        const float middle = static_cast<float>(size - 1) * 0.5f;
        return centre + glm::vec2(static_cast<float>(x) - middle, static_cast<float>(y) - middle) * step;
    };
    std::vector<std::pair<Face, glm::vec2>> centres;
    for (std::size_t index = 0; index < diagram.faces.size(); ++index) {
        const DiagramFace& face = diagram.faces[index];
        const int size = face.Size();
        const glm::vec2 centre = centreOf(index, size);
        centres.emplace_back(face.face, centre);
        Engine::SceneObject& grid =
            UiParts::Element(scene, root, FaceFrames::Name(face.face), CENTER, centre,
                             glm::vec2(step * static_cast<float>(size)));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::optional<FaceColor> color = face.ColorAt(x, y);
                Engine::SceneObject& tile =
                    UiParts::Element(scene, grid, "Tile", CENTER, cellPoint({0.0f, 0.0f}, size, x, y),
                                     glm::vec2(DIAGRAM_TILE_SIZE));
                UiParts::AddImage(tile, color.has_value() ? StickerColor(*color) : DIAGRAM_GREY,
                                  UiParts::Rounded(12.0f), false);
            }
        }
    }
    // An arrow glyph halfway between the two stickers, pointing the way the
    // piece travels on the picture.
    const auto pointOf = [&](Face face, int x, int y) -> std::optional<glm::vec2> {
        for (std::size_t index = 0; index < centres.size(); ++index) {
            if (centres[index].first == face) {
                return cellPoint(centres[index].second, diagram.faces[index].Size(), x, y);
            }
        }
        return std::nullopt;
    };
    for (const DiagramArrow& arrow : diagram.arrows) {
        const std::optional<glm::vec2> from = pointOf(arrow.fromFace, arrow.fromX, arrow.fromY);
        const std::optional<glm::vec2> to = pointOf(arrow.toFace, arrow.toX, arrow.toY);
        if (!from || !to || *from == *to) {
            continue;
        }
        const glm::vec2 travel = *to - *from;
        const char32_t glyph = std::fabs(travel.x) >= std::fabs(travel.y)
                                   ? (travel.x > 0.0f ? ICON_ARROW_RIGHT : ICON_ARROW_LEFT)
                                   : (travel.y > 0.0f ? ICON_ARROW_UP : ICON_ARROW_DOWN);
        UiParts::AddIcon(UiParts::Element(scene, root, "Arrow", CENTER, (*from + *to) * 0.5f,
                                          glm::vec2(DIAGRAM_ARROW_SIZE)),
                         glyph, DIAGRAM_ARROW_COLOR);
    }
}

float HintPanelBuilder::BuildSequences(Engine::Scene& scene, Engine::SceneObject& page,
                                       std::span<const HintSequence> rows, float top, bool twoLines)
{
    using namespace ScreenValues;
    const glm::vec2 size = twoLines ? LONG_SEQUENCE_SIZE : SEQUENCE_SIZE;
    const float rowStep = twoLines ? LONG_SEQUENCE_STEP : SEQUENCE_STEP;
    int index = 0;
    for (const HintSequence& row : rows) {
        const float y = top - size.y * 0.5f - static_cast<float>(index) * rowStep;
        Engine::SceneObject& chip =
            UiParts::Element(scene, page, ComposedName("Sequence", index), CENTER, {0.0f, y}, size);
        UiParts::AddImage(chip, CHIP_COLOR, UiParts::Rounded(28.0f), false);
        const float innerWidth = size.x - 2.0f * 28.0f;
        const float useY = size.y * 0.5f - 25.0f;
        UiParts::AddLabel(UiParts::Element(scene, chip, "Use", CENTER, {0.0f, useY}, {innerWidth, 40.0f}),
                          row.use, SEQUENCE_USE_FONT_SIZE, MUTED_TEXT_COLOR,
                          Engine::TextAlignment::MiddleLeft);
        const float movesHeight = size.y - 56.0f;
        Engine::Text& moves = UiParts::AddLabel(
            UiParts::Element(scene, chip, "Moves", CENTER, {0.0f, useY - 20.0f - movesHeight * 0.5f},
                             {innerWidth, movesHeight}),
            row.moves, twoLines ? LONG_SEQUENCE_MOVES_FONT_SIZE : SEQUENCE_MOVES_FONT_SIZE, TEXT_COLOR,
            Engine::TextAlignment::MiddleLeft);
        moves.SetWrap(twoLines);
        ++index;
    }
    return top - static_cast<float>(index) * rowStep;
}

} // namespace Glimmet
