// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/cardbacks.h"

#include "cards/card_felt.h"
#include "cards/card_picture.h"
#include "shell/data_files.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/startup.h"
#include "shell/steps.h"
#include "shell/table_registry.h"
#include "shell/twips.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

namespace jkv {

namespace {

constexpr double kWidth = 5070;
constexpr double kHeight = 3495;
constexpr double kDesignWidth = 990;
constexpr double kDesignHeight = 1110;
constexpr double kRim = 75;

// The top left corner of a design within the window, in twips.
struct Place {
    double left, top;
};
constexpr std::array<Place, kCardbackDesigns> kDesignPlaces = {{
    {255, 240},
    {1440, 225},
    {2640, 240},
    {3840, 240},
    {240, 1560},
    {1425, 1545},
    {2625, 1560},
    {3825, 1545},
}};

// The bytes of a data file as they are now, to put back if the pair cannot be saved whole.
std::optional<QByteArray> current_bytes(const QString& name) {
    QFile f(data_file(name));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

} // namespace

Cardbacks::Cardbacks(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), owner_(owner) {
    setObjectName(QStringLiteral("Cardbacks"));
    setWindowTitle(tr("Jackvale Cardbacks"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);

    box = new QLabel(this);
    box->setObjectName(QStringLiteral("box"));
    box->setAutoFillBackground(true);
    QPalette black = box->palette();
    black.setColor(QPalette::Window, Qt::black);
    box->setPalette(black);
    box->hide();

    // Drawn from the pictures that match the screen: the 2x ones at 150 % and 200 %.
    const int factor = picture_factor_for_density(picture_density());
    shoe.set_picture(shown_at_table_size(shoe_strip(factor)));
    for (int i = 0; i < kCardbackDesigns; ++i) {
        auto* design = new CardPicture(this);
        design->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        design->set_auto_size(false);
        design->set_geometry_twips(kDesignPlaces[static_cast<std::size_t>(i)].left,
                                   kDesignPlaces[static_cast<std::size_t>(i)].top, kDesignWidth,
                                   kDesignHeight);
        design->set_border(true);
        design->set_picture(QPixmap::fromImage(shown_at_table_size(cardback_design(i, factor))));
        design->setFocusPolicy(Qt::StrongFocus);
        design->setCursor(Qt::PointingHandCursor);
        connect(design, &CardPicture::clicked, this, [this, i] { choose(i); });
        Picture1[static_cast<std::size_t>(i)] = design;
    }

    Done = new QPushButton(tr("OK"), this);
    Done->setObjectName(QStringLiteral("Done"));
    Done->setDefault(true);
    Cancel = new QPushButton(tr("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    // The buttons in the desktop's font, centred under the designs: the designed size is the
    // least they take, and the dialog grows with them.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Done, Cancel}) {
        b->setMinimumSize(px_size(1215, 375));
        buttons->addWidget(b);
        if (b == Done)
            buttons->addSpacing(px(240));
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, px(2880), 0, px(kHeight - 2880 - 375));
    layout->addStrut(px(kWidth)); // the designs' width
    layout->addLayout(buttons);
    connect(Done, &QPushButton::clicked, this, [this] {
        if (keep_choice())
            accept();
        else
            reject();
    });
    // The Escape key rejects the dialog as Cancel does.
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    tie_window(this);
}

void Cardbacks::open_chooser() {
    const int back = shared().Cardback;
    // A stored number outside 0..7, such as -1 or 8, opens on design 0. keep_choice indexes
    // Picture1 with selected_back unchecked, so it must stay in range.
    selected_back = back >= 0 && back < kCardbackDesigns ? back : 0;
    frame_design(selected_back);
    centre_on_screen(this);
    show();
    raise();
    activateWindow();
}

void Cardbacks::choose(int i) {
    if (i < 0 || i >= kCardbackDesigns)
        return;
    // The beep belongs to the click alone; open_chooser calls frame_design directly and so opens
    // silently.
    services().beeper->beep();
    frame_design(i);
}

void Cardbacks::frame_design(int i) {
    if (i < 0 || i >= kCardbackDesigns)
        return;
    const CardPicture* design = Picture1[static_cast<std::size_t>(i)];
    // The box reaches kRim beyond the picture on all four sides: design 0, placed at (255, 240)
    // and 990 x 1110, gets a box at (180, 165) of 1140 x 1260 twips.
    box->setGeometry(px_rect(design->left() - kRim, design->top() - kRim,
                             design->width_twips() + 2 * kRim, design->height_twips() + 2 * kRim));
    // The box is a solid black label, so it has to lie beneath the picture for only its rim to
    // show.
    box->lower();
    box->show();
    selected_back = i;
    // The names mention the selection, so they are renewed after selected_back has changed.
    name_designs();
}

void Cardbacks::name_designs() {
    for (int i = 0; i < kCardbackDesigns; ++i) {
        CardPicture* design = Picture1[static_cast<std::size_t>(i)];
        design->setAccessibleName(
            (i == selected_back ? tr("Card back %1, selected") : tr("Card back %1")).arg(i + 1));
    }
}

bool Cardbacks::keep_choice() {
    const int i = selected_back;
    // The files at 1x; their 2x and 3x variants follow below.
    const QImage design = cardback_design(i);
    const QImage shoe_cell = shoe_strip().copy(0, i * kShoeCellSize.height(), kShoeCellSize.width(),
                                               kShoeCellSize.height());
    const std::optional<QByteArray> old_back = current_bytes(QStringLiteral("CARDBACK.BMP"));

    QString error;
    bool saved = save_data_picture(QStringLiteral("CARDBACK.BMP"), design, &error);
    if (saved && !save_data_picture(QStringLiteral("shoe.bmp"), shoe_cell, &error)) {
        saved = false;
        // The back without its shoe would not match: put the old back in place again.
        if (old_back)
            write_data_file(QStringLiteral("CARDBACK.BMP"), *old_back, nullptr);
        else
            QFile::remove(data_file(QStringLiteral("CARDBACK.BMP")));
    }
    if (!saved) {
        hide();
        save_error = tr("The card back could not be saved (%1). The card back and "
                        "the shoe stay as they were.")
                         .arg(error);
        const QString title = owner_ ? owner_->window()->windowTitle() : QString();
        start_detached(announce(save_error, kExclamationStyle,
                                title.isEmpty() ? tr("Jackvale Cardbacks") : title, owner_));
        return false;
    }
    save_variants(i);
    save_error.clear();
    shared().Cardback = i;
    return true;
}

void Cardbacks::save_variants(int i) {
    // The tables draw the variants at 150 % and 200 %: they show the same back as the 1x files.
    for (const int factor : {2, 3}) {
        const QImage design = cardback_design(i, factor);
        const QImage strip = shoe_strip(factor);
        const int f = strip.width() / kShoeCellSize.width();
        const struct {
            QString name;
            QImage picture;
        } variants[] = {
            {picture_variant_name(QStringLiteral("cardback.bmp"), factor),
             design.width() == kCardbackSize.width() * factor ? design : QImage()},
            {picture_variant_name(QStringLiteral("shoe.bmp"), factor),
             f == factor ? strip.copy(0, i * kShoeCellSize.height() * f, kShoeCellSize.width() * f,
                                      kShoeCellSize.height() * f)
                         : QImage()},
        };
        for (const auto& v : variants) {
            // The variant is the chooser's own file: a link (to the build's pictures, say) is
            // replaced, not written through.
            const QString own = written_data_file(v.name);
            if (QFileInfo(own).isSymLink())
                QFile::remove(own);
            QImage picture = v.picture;
            picture.setDevicePixelRatio(1.0);
            // A variant that cannot be written, or that the build does not have, must not show an
            // older back: it goes.
            if (picture.isNull() || !save_data_picture(v.name, picture, nullptr))
                QFile::remove(own);
        }
    }
}

void choose_card_back(CardFelt& felt) {
    QWidget* owner = felt.table() ? felt.table()->window() : nullptr;
    auto* chooser = new Cardbacks(owner);
    // However the chooser ends (OK, Cancel, closed with the settings written), the shoe shows
    // what "shoe.bmp" holds then, once.
    auto reloaded = std::make_shared<bool>(false);
    // The felt may go before the chooser does, hence the guarded pointer. Both connections below
    // hold their own copy of this lambda, and the shared flag lets whichever runs first stop the
    // other.
    const auto reload = [guard = QPointer<CardFelt>(&felt), reloaded] {
        if (*reloaded || !guard)
            return;
        *reloaded = true;
        guard->load_shoe();
    };
    QObject::connect(chooser, &QDialog::finished, &felt, reload);
    // Covers a chooser that is deleted without having reported a result.
    QObject::connect(chooser, &QObject::destroyed, &felt, reload);
    chooser->open_chooser();
}

} // namespace jkv
