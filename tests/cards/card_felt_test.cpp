// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card.h"
#include "cards/card_felt.h"
#include "cards/cardback_art.h"
#include "shell/services.h"
#include "shell/task.h"
#include "shell/twips.h"
#include "support/game_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace jkv {
namespace {

// The colour of cell `code` in the synthetic strip; every cell different.
QColor strip_colour(int code) {
    // Red alone tells the cells apart, as it rises by 4 a code. For codes 0 to 51 red stays within
    // 0 to 204 and green within 46 to 250, so all are valid colours; code 51 gives (204, 46, 95).
    return QColor(code * 4, 250 - code * 4, (code * 37) % 256);
}

// BMP stores these plain colours without loss, so tests can compare pixels read back from a file
// for equality.
QByteArray bmp_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A strip of 4 x 13 cells of 10 x 12 pixels, one plain colour a cell.
QImage synthetic_strip() {
    // 13 cells of 10 pixels across and 4 of 12 down. The column is code % 13 and the row code /
    // 13, so code 35 starts at x = 90, y = 24.
    QImage strip(130, 48, QImage::Format_RGB32);
    for (int code = 0; code < kCardCount; ++code)
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 10; ++x)
                strip.setPixelColor((code % 13) * 10 + x, (code / 13) * 12 + y, strip_colour(code));
    return strip;
}

QImage plain(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Where a widget was each time it painted.
class PaintRecorder : public QObject {
  public:
    // Recording starts here, so a recorder is made just before the slide it should watch; earlier
    // paints are not in its list.
    explicit PaintRecorder(QWidget* w) { w->installEventFilter(this); }
    std::vector<QPoint> positions;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            positions.push_back(static_cast<QWidget*>(watched)->pos());
        // Returning false lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

// A shown window with a felt picture and the shoe at the blackjack table's place.
struct FeltFixture {
    // The picture files must be in place before load_card_clip and load_shoe run below. Without
    // the strip, Cards.bmp is removed so that the load finds none.
    explicit FeltFixture(bool with_strip = true) {
        if (with_strip)
            fx.write_file(QStringLiteral("Cards.bmp"), bmp_bytes(synthetic_strip()));
        else
            fx.remove_file(QStringLiteral("Cards.bmp"));
        fx.write_file(QStringLiteral("shoe.bmp"), bmp_bytes(plain({83, 59}, Qt::darkYellow)));
        fx.write_file(QStringLiteral("cardback.bmp"), bmp_bytes(plain({64, 72}, Qt::blue)));
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
        table = new QWidget(window.get());
        table->setGeometry(0, 155, 640, 325);
        // The shoe's left, top, width and height in twips. At 15 twips a pixel, 1245 by 885 is 83
        // by 59 pixels, the size of the shoe.bmp written above.
        felt = std::make_unique<CardFelt>(table, 5400, 360, 1245, 885);
        felt->load_card_clip();
        felt->load_shoe();
        window->show();
        // Paint events come once the window is exposed, and the tests that count paints depend on
        // them.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Members are destroyed in reverse order: first the felt, then the window with the table it
    // owns, and last the game fixture they were built on. Moving these lines would change that.
    testing::GameFixture fx;
    std::unique_ptr<QWidget> window;
    QWidget* table = nullptr;
    std::unique_ptr<CardFelt> felt;
};

TEST(CardClip, CellsAreCutRowByRowFromTheStrip) {
    FeltFixture f;
    ASSERT_TRUE(f.felt->card_clip.has_strip());
    EXPECT_EQ(f.felt->card_clip.cell_size(), QSize(10, 12));
    for (int code = 0; code < kCardCount; ++code) {
        const QImage cell = f.felt->card_clip.cell(code).toImage();
        ASSERT_EQ(cell.size(), QSize(10, 12)) << code;
        // Opposite corners are compared because a cut that is off by one pixel would pick up a
        // neighbour's colour in one of them.
        EXPECT_EQ(cell.pixelColor(0, 0), strip_colour(code)) << code;
        EXPECT_EQ(cell.pixelColor(9, 11), strip_colour(code)) << code;
    }
    // Codes outside 0 to 51 give a null picture.
    EXPECT_TRUE(f.felt->card_clip.cell(-1).isNull());
    EXPECT_TRUE(f.felt->card_clip.cell(52).isNull());
}

// Counts the pixels of a picture that are clearly red and clearly dark.
std::pair<int, int> red_and_dark_pixels(const QImage& image) {
    int red = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each comparison adds 0 or 1. The limits leave out white and the blended pixels at
            // the edges of letters, so what is counted is clearly ink.
            red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            dark += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    return {red, dark};
}

TEST(CardClip, WithoutAReadableStripCardsAreDrawnPlainInTheSuitsColour) {
    // The empty entry stands for a missing file, which the fixture has already removed. The other
    // begins like a bitmap but cannot be read as one.
    for (const QByteArray& damage : {QByteArray(), QByteArray("BM not a bitmap")}) {
        FeltFixture f(false);
        if (!damage.isEmpty()) {
            f.fx.write_file(QStringLiteral("Cards.bmp"), damage);
            EXPECT_FALSE(f.felt->load_card_clip());
        }
        EXPECT_FALSE(f.felt->card_clip.has_strip());
        const QImage heart = f.felt->card_clip.cell(35).toImage(); // 10 of Hearts
        const QImage spade = f.felt->card_clip.cell(51).toImage(); // King of Spades
        EXPECT_EQ(heart.size(), CardClip::kPlainFaceSize);
        EXPECT_EQ(heart.pixelColor(heart.width() / 2, heart.height() - 3), QColor(Qt::white));
        EXPECT_GT(red_and_dark_pixels(heart).first, 20);
        // No dark pixel at all is allowed, so a black frame or black lettering on a heart would
        // fail too.
        EXPECT_EQ(red_and_dark_pixels(heart).second, 0);
        EXPECT_EQ(red_and_dark_pixels(spade).first, 0);
        EXPECT_GT(red_and_dark_pixels(spade).second, 20);

        // And the table still deals.
        f.felt->create_card(21);
        f.felt->deal_card_to(21, 35, 500, 400);
        EXPECT_EQ(f.felt->card(21)->size(), QSize(67, 75));
        EXPECT_EQ(f.felt->card(21)->accessibleName(), QStringLiteral("10 of Hearts"));
    }
}

TEST(CardFelt, TheShoeIsElementZeroAndShowsShoeBmp) {
    FeltFixture f;
    CardPicture* shoe = f.felt->card(0);
    ASSERT_NE(shoe, nullptr);
    EXPECT_EQ(shoe->size(), QSize(83, 59));
    EXPECT_EQ(shoe->left(), 5400);
    EXPECT_EQ(shoe->top(), 360);
    EXPECT_EQ(shoe->picture().toImage().pixelColor(40, 30), QColor(Qt::darkYellow));

    // With the file gone load_shoe reports false, yet the shoe must still get a picture, now at
    // kShoeCellSize, so that it stays on the table.
    f.fx.remove_file(QStringLiteral("shoe.bmp"));
    EXPECT_FALSE(f.felt->load_shoe());
    EXPECT_EQ(shoe->size(), kShoeCellSize);
    EXPECT_FALSE(shoe->picture().isNull());
}

TEST(CardFelt, ElementsAreCreatedAsHiddenCopiesAndDestroyedWithTheirOutline) {
    FeltFixture f;
    CardPicture* c = f.felt->create_card(3);
    ASSERT_NE(c, nullptr);
    // Asking for an existing element returns the same widget, so pointers held by callers stay
    // good.
    EXPECT_EQ(f.felt->create_card(3), c);
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(c->left(), 5400);
    EXPECT_EQ(c->parentWidget(), f.table);
    ASSERT_NE(f.felt->shadow(3), nullptr);
    EXPECT_FALSE(f.felt->shadow(3)->isVisible());
    f.felt->create_card(22);
    // The list is in number order and leaves out the shoe, though has_card(0) is true.
    EXPECT_EQ(f.felt->elements(), (std::vector<int>{3, 22}));

    // A QPointer turns null when its widget is deleted. It is checked straight after destroy_card,
    // so the card and its outline must be gone by the time that call returns.
    QPointer<QWidget> card_widget = c, shadow_widget = f.felt->shadow(3);
    f.felt->destroy_card(3);
    EXPECT_FALSE(card_widget);
    EXPECT_FALSE(shadow_widget);
    EXPECT_FALSE(f.felt->has_card(3));
    // Element 0 is the shoe, which neither destroy_card nor destroy_cards removes.
    f.felt->destroy_card(0);
    EXPECT_TRUE(f.felt->has_card(0));
    f.felt->destroy_cards();
    EXPECT_EQ(f.felt->elements(), std::vector<int>{});
    EXPECT_TRUE(f.felt->has_card(0));
}

TEST(CardFelt, AFaceShowsTheCellAndTheNameOfTheCodeItIsGiven) {
    FeltFixture f;
    f.felt->create_card(1);
    // Codes run by suit, Clubs, Diamonds, Hearts, Spades, with 13 ranks from ace to king in each.
    // Code 35 is 2 * 13 + 9: the third suit and the tenth rank, the 10 of Hearts.
    const struct {
        int code;
        const char* name;
    } cases[] = {{0, "Ace of Clubs"},  {12, "King of Clubs"},  {13, "Ace of Diamonds"},
                 {35, "10 of Hearts"}, {51, "King of Spades"}, {7, "8 of Clubs"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        f.felt->show_face(1, c.code);
        EXPECT_EQ(f.felt->card(1)->accessibleName(), QString::fromLatin1(c.name));
        EXPECT_EQ(f.felt->card(1)->picture().toImage().pixelColor(5, 5), strip_colour(c.code));
    }
    // A card that is not on the felt is no element to show.
    f.felt->show_face(7, 3);
    EXPECT_FALSE(f.felt->has_card(7));
}

TEST(CardFelt, DealCardToSlidesInTenPaintedMovesAndPlacesTheOutline) {
    FeltFixture f;
    f.felt->create_card(21);
    CardPicture* c = f.felt->card(21);
    PaintRecorder paints(c);
    // The call returns when the slide is over, so the recorder's list is complete on the next
    // line.
    f.felt->deal_card_to(21, 38, 500, 400); // King of Hearts

    std::vector<QPoint> expected;
    for (const SlidePoint& p : slide_path({5400, 360}, {500, 400}, 10))
        expected.push_back(px_point(p.left, p.top));
    // The lists must be equal, so a move that is never painted fails, and so does an extra paint
    // in between.
    EXPECT_EQ(paints.positions, expected);

    EXPECT_EQ(c->left(), 500);
    EXPECT_EQ(c->top(), 400);
    EXPECT_EQ(c->pos(), px_point(500, 400));
    EXPECT_EQ(c->size(), QSize(12, 14)); // one cell and its border
    EXPECT_TRUE(c->border());
    // A dealt card is left disabled and takes no clicks until someone enables it.
    EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->accessibleName(), QStringLiteral("King of Hearts"));
    EXPECT_EQ(c->picture().toImage().pixelColor(5, 5), strip_colour(38));

    OutlineLabel* s = f.felt->shadow(21);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->left(), 500);
    EXPECT_EQ(s->top(), 400);
    // The outline shares the card's top left corner but is 20 twips larger each way, so it shows
    // along the right and bottom edges.
    EXPECT_EQ(s->width_twips(), c->width_twips() + 20);
    EXPECT_EQ(s->height_twips(), c->height_twips() + 20);
    EXPECT_TRUE(s->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Among sibling widgets a later place in the children list means higher in the stack, so the
    // index tells which one covers the other.
    const QObjectList& order = f.table->children();
    EXPECT_EQ(order.indexOf(s) + 1, order.indexOf(c)); // just under its card, over the rest
}

// Where a widget moved to, and when on the program clock.
class MoveRecorder : public QObject {
  public:
    explicit MoveRecorder(QWidget* w) { w->installEventFilter(this); }
    std::vector<std::pair<qint64, QPoint>> moves;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move)
            moves.emplace_back(game_clock().now_ms(), static_cast<QWidget*>(watched)->pos());
        return false;
    }
};

TEST(CardFelt, ADealStepTakesItsTimeOnTheClockWhateverTheMoves) {
    // More moves must make the slide smoother, not longer: the total stays kSlideMs for 6, 10 and
    // 20.
    for (int moves : {6, 10, 20}) {
        SCOPED_TRACE(moves);
        FeltFixture f;
        f.felt->create_card(21);
        MoveRecorder recorder(f.felt->card(21));
        const qint64 t0 = game_clock().now_ms();
        Task<> deal = f.felt->deal(21, 38, 500, 400, moves);
        deal.start();
        // Finished as soon as start returns, because this clock is not told to hold waits. Time
        // still moves on it, as the next check shows.
        ASSERT_TRUE(deal.done());
        EXPECT_EQ(game_clock().now_ms() - t0, CardFelt::kSlideMs);
        // The first move puts it on the shoe; then one move per share of the time.
        ASSERT_EQ(recorder.moves.size(), static_cast<std::size_t>(moves) + 1);
        const auto path = slide_path({5400, 360}, {500, 400}, moves);
        for (int i = 0; i < moves; ++i) {
            const auto& [at, pos] = recorder.moves[static_cast<std::size_t>(i) + 1];
            // Multiplying before dividing keeps rounding from adding up, and the last move falls
            // at exactly kSlideMs.
            EXPECT_EQ(at - t0, CardFelt::kSlideMs * (i + 1) / moves) << i;
            EXPECT_EQ(pos, px_point(path[static_cast<std::size_t>(i)].left,
                                    path[static_cast<std::size_t>(i)].top));
        }
        EXPECT_TRUE(f.felt->shadow(21)->isVisible());
        EXPECT_EQ(f.felt->card(21)->accessibleName(), QStringLiteral("King of Hearts"));
    }
}

TEST(CardFelt, ASlideEndedHalfWayLeavesTheCardWhereItWas) {
    FeltFixture f;
    // Waits now stay open until the test advances the clock, which makes it possible to stop in
    // the middle of a slide.
    f.fx.clock.hold_waits(true);
    f.felt->create_card(21);
    {
        // The task lives in this inner block, so it is destroyed at the closing brace while its
        // slide is still under way.
        Task<> deal = f.felt->deal(21, 38, 500, 400);
        deal.start();
        f.fx.clock.advance(CardFelt::kSlideMs / 2);
        EXPECT_FALSE(deal.done());
    }
    // Half the time covers five of the ten moves, the fifth falling exactly on the half, so the
    // card rests at index 4 of the path.
    const auto half = slide_path({5400, 360}, {500, 400}, 10)[4];
    EXPECT_EQ(f.felt->card(21)->pos(), px_point(half.left, half.top));
    // The outline appears when the slide has finished, so an abandoned deal leaves it hidden.
    EXPECT_FALSE(f.felt->shadow(21)->isVisible());
    // Ending the task must also withdraw its wait; otherwise the clock would later try to resume a
    // slide that no longer exists.
    EXPECT_EQ(f.fx.clock.pending_waits(), 0);
    f.felt->destroy_card(21);
}

TEST(CardFelt, LaterCardsLieOverEarlierOnes) {
    FeltFixture f;
    for (int element : {21, 22}) {
        f.felt->create_card(element);
        // Element 21 lands at 500 and element 22 at 700, and each number doubles as the card code.
        f.felt->deal_card_to(element, element, 500 + (element - 21) * 200, 400);
    }
    const QObjectList& order = f.table->children();
    // Comparing the first card with the second one's outline covers the tightest case: even the
    // lower part of the later pair must lie over the earlier card.
    EXPECT_LT(order.indexOf(f.felt->card(21)), order.indexOf(f.felt->shadow(22)));
    EXPECT_EQ(f.table->childAt(px_point(720, 420)), f.felt->card(22));
}

TEST(CardFelt, SlidesOfOtherLengthsPaintEveryMove) {
    FeltFixture f;
    f.felt->create_card(41);
    f.felt->deal_card_to(41, 3, 700, 600, 20);
    CardPicture* c = f.felt->card(41);
    // Attached after the first deal, so the 20 paints counted below belong to the second slide
    // alone.
    PaintRecorder paints(c);
    f.felt->slide_card_to(41, 3700, 600, 20);
    ASSERT_EQ(paints.positions.size(), 20u);
    // Index 9 is the tenth of 20 moves, half of the way from 700 to 3700, hence 2200.
    EXPECT_EQ(paints.positions[9], px_point(2200, 600));
    EXPECT_EQ(c->left(), 3700);

    // Any list of positions, as the poker machine's six moves.
    paints.positions.clear();
    const std::vector<SlidePoint> six = slide_path({5400, 360}, {1600, 1750}, 6);
    f.felt->slide_card(41, six);
    ASSERT_EQ(paints.positions.size(), 6u);
    EXPECT_EQ(paints.positions.back(), px_point(1600, 1750));
}

TEST(CardFelt, ACardTakingAnothersPlaceShowsItsOwnFaceAndHidesTheOther) {
    FeltFixture f;
    // No create_card comes first: deal_card_to makes the element when it is missing, and
    // take_place does the same for 41.
    f.felt->deal_card_to(22, 7, 700, 600);
    f.felt->take_place(41, 22, 7);
    CardPicture* c = f.felt->card(41);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->accessibleName(), QStringLiteral("8 of Clubs"));
    EXPECT_EQ(c->left(), 700);
    EXPECT_EQ(c->top(), 600);
    EXPECT_EQ(c->size(), f.felt->card(22)->size());
    EXPECT_TRUE(c->isVisible() && c->border() && !c->isEnabled());
    EXPECT_EQ(c->picture().toImage().pixelColor(5, 5), strip_colour(7));
    EXPECT_FALSE(f.felt->shadow(41)->isVisible());
    // The replaced card is hidden, not destroyed, so its size and place can still be read, as the
    // second take_place below needs.
    EXPECT_FALSE(f.felt->card(22)->isVisible());
    EXPECT_FALSE(f.felt->shadow(22)->isVisible());

    // The face is the one given, not one read from the card whose place it takes.
    f.felt->take_place(42, 22, 38);
    EXPECT_EQ(f.felt->card(42)->accessibleName(), QStringLiteral("King of Hearts"));
    EXPECT_EQ(f.felt->card(42)->picture().toImage().pixelColor(5, 5), strip_colour(38));
}

TEST(CardFelt, AFaceDownCardShowsTheBackAtItsOwnSizeAndTurnsOver) {
    FeltFixture f;
    // The fixture's 10 by 12 cells are smaller than the 64 by 72 back. Larger cells let the test
    // see the room left around it, and the strip must be loaded again to take effect.
    f.fx.write_file(QStringLiteral("Cards.bmp"),
                    bmp_bytes(synthetic_strip().scaled(13 * 70, 4 * 80))); // cells 70 x 80
    f.felt->load_card_clip();
    f.felt->deal_face_down(1, 4400, 1150);
    CardPicture* c = f.felt->card(1);
    // The 70 by 80 cell plus a border pixel on each side. A face-down card takes the size of a
    // face, not of its back, so it does not change size when turned over.
    EXPECT_EQ(c->size(), QSize(72, 82));
    EXPECT_EQ(c->width_twips(), f.felt->face_up_width());
    EXPECT_FALSE(c->auto_size());
    EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->accessibleName(), QStringLiteral("Face-down card"));
    EXPECT_TRUE(f.felt->shadow(1)->isVisible());
    const QImage shown = c->grab().toImage();
    // grab includes the border, so the picture starts at (1, 1), and a back of 64 by 72 ends at
    // (64, 72).
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(64, 72), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(66, 76), QColor(Qt::white)); // beyond the back's own size
    EXPECT_EQ(shown.pixelColor(71, 81), QColor(Qt::black)); // the border

    // A code that is no card turns nothing over.
    for (int no_card : {-1, 52}) {
        f.felt->turn_over(1, no_card);
        EXPECT_EQ(c->accessibleName(), QStringLiteral("Face-down card"));
        EXPECT_EQ(c->grab().toImage().pixelColor(30, 30), QColor(Qt::blue));
    }
    f.felt->turn_over(1, 26);
    EXPECT_EQ(c->size(), QSize(72, 82));
    EXPECT_EQ(c->accessibleName(), QStringLiteral("Ace of Hearts"));
    EXPECT_EQ(c->grab().toImage().pixelColor(30, 30), strip_colour(26));
    // Works on a card already turned up as well, covering its face again.
    f.felt->show_card_back(1);
    EXPECT_EQ(c->grab().toImage().pixelColor(30, 30), QColor(Qt::blue));
}

TEST(CardFelt, ANewCardBackShowsAtTheNextFaceDownCard) {
    FeltFixture f;
    f.felt->deal_face_down(1, 4400, 1150);
    // The new back has its name in capitals and the old file is then removed, so the lookup must
    // find the name in either case.
    f.fx.write_file(QStringLiteral("CARDBACK.BMP"), bmp_bytes(plain({64, 72}, Qt::red)));
    f.fx.remove_file(QStringLiteral("cardback.bmp"));
    f.felt->deal_face_down(2, 4600, 1150);
    // A card on the felt keeps the back it was dealt with; the file is looked up again at the next
    // face-down deal.
    EXPECT_EQ(f.felt->card(1)->picture().toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(f.felt->card(2)->picture().toImage().pixelColor(5, 5), QColor(Qt::red));
    f.fx.remove_file(QStringLiteral("CARDBACK.BMP"));
    f.felt->deal_face_down(3, 4800, 1150);
    EXPECT_FALSE(f.felt->card(3)->picture().isNull()); // a painted back
}

TEST(CardFelt, EnabledCardsReportClicksAndPresses) {
    FeltFixture f;
    QSignalSpy clicks(f.felt.get(), &CardFelt::card_clicked);
    QSignalSpy presses(f.felt.get(), &CardFelt::card_pressed);
    f.felt->deal_card_to(22, 5, 700, 600);
    QTest::mouseClick(f.felt->card(22), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0); // dealt cards are disabled
    f.felt->card(22)->setEnabled(true);
    QTest::mouseClick(f.felt->card(22), Qt::LeftButton);
    // A press without a release, on the shoe, which is enabled from the start. It must count as a
    // press but not as a click.
    QTest::mousePress(f.felt->card(0), Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 22);
    // The click on card 22 begins with a press, so it is the first of the two, and the shoe's
    // press, with element 0, is the second.
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses.at(1).at(0).toInt(), 0);
}

TEST(CardFelt, TheShoeLabelWritesOnTheShoeAndLetsClicksThrough) {
    FeltFixture f;
    QLabel* label = f.felt->add_shoe_label(QStringLiteral("Deal"), QFont(), 300, 165);
    EXPECT_EQ(label->parentWidget(), f.felt->card(0));
    EXPECT_EQ(label->objectName(), QStringLiteral("Shoe"));
    // The position is relative to the shoe, which is the label's parent, and not to the table.
    EXPECT_EQ(label->pos(), px_point(300, 165));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    EXPECT_EQ(label->accessibleName(), QStringLiteral("Deal"));
    EXPECT_FALSE(label->isVisible());

    label->show();
    f.felt->card(0)->setEnabled(true);
    QSignalSpy clicks(f.felt.get(), &CardFelt::card_clicked);
    const QPoint on_label = label->mapTo(f.window.get(), label->rect().center());
    // The click goes to the window, so Qt itself looks for the widget under the point. Sent
    // straight to the label, it would skip that search and show nothing about clicks passing
    // through.
    QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {}, on_label);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 0);
}

} // namespace
} // namespace jkv
