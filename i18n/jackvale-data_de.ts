<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
    <context>
        <name>help</name>
        <message>
            <location filename="../data/casino.html" line="3"/>
            <location filename="../data/casino.html" line="17"/>
            <source>Jackvale Help</source>
            <translation>Jackvale-Hilfe</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="18"/>
            <source>Jackvale is a casino with five tables: a slot machine, American roulette, baccarat, blackjack and a draw poker machine. All tables share one bankroll of 10000 dollars, which starts afresh every time the program starts, and one set of chips: white 10, red 25 and blue 50 dollars.</source>
            <translation>Jackvale ist ein Casino mit fünf Tischen: einem Spielautomaten, amerikanischem Roulette, Baccarat, Blackjack und einem Draw-Poker-Automaten. Alle Tische teilen sich ein Kapital von 10.000 Dollar, das bei jedem Programmstart neu beginnt, und einen Satz Jetons: Weiß 10, Rot 25 und Blau 50 Dollar.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="22"/>
            <source>Contents</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="24"/>
            <source>&lt;a href=&quot;#betting&quot;&gt;Betting with chips&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#betting&quot;&gt;Setzen mit Jetons&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="25"/>
            <source>&lt;a href=&quot;#slots&quot;&gt;The slot machine&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#slots&quot;&gt;Der Spielautomat&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="26"/>
            <source>&lt;a href=&quot;#roulette&quot;&gt;Roulette&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#roulette&quot;&gt;Roulette&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="27"/>
            <source>&lt;a href=&quot;#baccarat&quot;&gt;Baccarat&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#baccarat&quot;&gt;Baccarat&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="28"/>
            <source>&lt;a href=&quot;#blackjack&quot;&gt;Blackjack&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#blackjack&quot;&gt;Blackjack&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="29"/>
            <source>&lt;a href=&quot;#poker&quot;&gt;Draw poker&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#poker&quot;&gt;Draw Poker&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="30"/>
            <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#menus&quot;&gt;Menüs und Tasten&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="31"/>
            <source>&lt;a href=&quot;#options&quot;&gt;Game options, sounds and settings&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#options&quot;&gt;Spieloptionen, Klänge und Einstellungen&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="35"/>
            <source>Betting with chips</source>
            <translation>Setzen mit Jetons</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="36"/>
            <source>The chip stacks and your bankroll stand at the bottom left of every table. There are three ways to bet:</source>
            <translation>Die Jetonstapel und Ihr Kapital stehen an jedem Tisch unten links. Es gibt drei Arten zu setzen:</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="39"/>
            <source>&lt;b&gt;Drag&lt;/b&gt; the top chip of a stack onto a wager area (the coin slot of the slot machine, a spot of the roulette layout, a wager area of the card tables). While you drag, the wager areas light up in green. A chip dropped anywhere else goes back to its stack.</source>
            <translation>&lt;b&gt;Ziehen&lt;/b&gt; Sie den obersten Jeton eines Stapels auf ein Einsatzfeld (den Münzschlitz des Spielautomaten, ein Feld des Roulette-Tableaus, ein Einsatzfeld der Kartentische). Während Sie ziehen, leuchten die Einsatzfelder grün auf. Ein Jeton, der anderswo abgelegt wird, kehrt auf seinen Stapel zurück.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="42"/>
            <source>&lt;b&gt;Double-click&lt;/b&gt; the top chip of a stack: it goes onto the wager area at once. At roulette a double-click repeats your last dragged bet with the value of that chip.</source>
            <translation>&lt;b&gt;Doppelklicken&lt;/b&gt; Sie auf den obersten Jeton eines Stapels: Er kommt sofort auf das Einsatzfeld. Beim Roulette wiederholt ein Doppelklick Ihren zuletzt gezogenen Einsatz mit dem Wert dieses Jetons.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="44"/>
            <source>&lt;b&gt;Type&lt;/b&gt; an amount: choose Bet from the Play menu or the Bet button of the control panel and enter the amount in dollars. An amount of 0, or no number at all, places no wager (&quot;No Wager Placed!&quot;). Roulette has no typed wager; its Play menu offers fixed 50-dollar bets instead.</source>
            <translation>&lt;b&gt;Tippen&lt;/b&gt; Sie einen Betrag ein: Wählen Sie Setzen im Menü Spielen oder die Schaltfläche Setzen des Bedienfelds und geben Sie den Betrag in Dollar ein. Ein Betrag von 0 oder gar keine Zahl setzt nichts („Kein Einsatz gesetzt!“). Roulette kennt keinen getippten Einsatz; sein Menü Spielen bietet stattdessen feste Einsätze von 50 Dollar.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="48"/>
            <source>&lt;b&gt;Keys&lt;/b&gt;: Tab and Shift+Tab move a gold frame round the control panel's buttons, the chip stacks and the wager areas. Enter or the space bar on a chip stack picks that chip (it shows a gold ring), and on a wager area places it there; press again for another chip. At roulette the arrow keys move over every bet place of the layout (numbers, splits, streets, corners, lines and the outside bets) and Enter places the chip there; at draw poker the arrow keys move over the cards and the space bar holds or draws the card. After Deal the frame goes to what you play next: the first card at draw poker, Hit at blackjack. Esc takes the frame away again; while the frame is on none of the controls (as when the table opens), the space bar minimises the table window, and Tab brings the frame back.</source>
            <translation>&lt;b&gt;Tasten&lt;/b&gt;: Tab und Umschalt+Tab führen einen goldenen Rahmen über die Schaltflächen des Bedienfelds, die Jetonstapel und die Einsatzfelder. Eingabe oder die Leertaste auf einem Jetonstapel wählt diesen Jeton (er zeigt einen goldenen Ring), auf einem Einsatzfeld setzt sie ihn dort; drücken Sie erneut für einen weiteren Jeton. Beim Roulette führen die Pfeiltasten über jede Setzstelle des Tableaus (Zahlen, Cheval, Transversale, Carré, Sixain und die einfachen Chancen) und Eingabe setzt den Jeton dort; beim Draw Poker führen die Pfeiltasten über die Karten und die Leertaste hält oder tauscht die Karte. Nach Geben geht der Rahmen dorthin, wo Sie als Nächstes spielen: beim Draw Poker auf die erste Karte, beim Blackjack auf Karte. Esc nimmt den Rahmen wieder weg; solange der Rahmen auf keinem Bedienelement steht (wie beim Öffnen des Tisches), minimiert die Leertaste das Tischfenster, und Tab holt den Rahmen zurück.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="58"/>
            <source>&lt;b&gt;Clear and repeat.&lt;/b&gt; Clear Wager (Ctrl+Z) in the Play menu takes the chips you have placed but not yet played back into your bankroll. Repeat Wager (Ctrl+Y) places last game's wagers again, by the same rules as placing them by hand.</source>
            <translation>&lt;b&gt;Löschen und wiederholen.&lt;/b&gt; Einsatz löschen (Strg+Z) im Menü Spielen bringt die gesetzten, aber noch nicht gespielten Jetons in Ihr Kapital zurück. Einsatz wiederholen (Strg+Y) setzt die Einsätze des letzten Spiels erneut, nach denselben Regeln wie beim Setzen von Hand.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="61"/>
            <source>A wager leaves the bankroll when it is placed. Winnings, with the stake, come back when the game is settled. Nothing stops you from betting more than you have: the bankroll may go below zero. Double-click the bankroll figure to rebuild the chip stacks from your current bankroll; the stacks hold up to ten chips each.</source>
            <translation>Ein Einsatz verlässt das Kapital, sobald er gesetzt ist. Gewinne kommen samt Einsatz zurück, wenn das Spiel abgerechnet wird. Nichts hindert Sie daran, mehr zu setzen, als Sie haben: Das Kapital darf unter null sinken. Ein Doppelklick auf die Kapitalanzeige baut die Jetonstapel aus Ihrem aktuellen Kapital neu auf; jeder Stapel fasst bis zu zehn Jetons.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="65"/>
            <source>&lt;b&gt;Automatic wager.&lt;/b&gt; In Game Options you can switch on an automatic wager of a fixed amount. After every game the slot machine, baccarat, blackjack and draw poker tables then place that amount for you (at baccarat on the areas you choose). At blackjack and draw poker, Auto Deal also deals the next hand at once.</source>
            <translation>&lt;b&gt;Automatischer Einsatz.&lt;/b&gt; In den Spieloptionen können Sie einen automatischen Einsatz mit festem Betrag einschalten. Nach jedem Spiel setzen der Spielautomat, Baccarat, Blackjack und Draw Poker dann diesen Betrag für Sie (beim Baccarat auf die Felder, die Sie wählen). Bei Blackjack und Draw Poker gibt Auto-Geben außerdem sofort das nächste Blatt.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="69"/>
            <location filename="../data/casino.html" line="93"/>
            <location filename="../data/casino.html" line="134"/>
            <location filename="../data/casino.html" line="166"/>
            <location filename="../data/casino.html" line="198"/>
            <location filename="../data/casino.html" line="221"/>
            <location filename="../data/casino.html" line="244"/>
            <location filename="../data/casino.html" line="255"/>
            <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#contents&quot;&gt;Zurück zum Inhalt&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="72"/>
            <source>The slot machine</source>
            <translation>Der Spielautomat</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="73"/>
            <source>Put a wager into the coin slot, then pull the arm (click it), press Pull or choose Play, Pull (Ctrl+P). The three reels spin and stop; a winning line pays the wager times the multiplier below and the chips drop into the tray. A wager stays only for one pull.</source>
            <translation>Werfen Sie einen Einsatz in den Münzschlitz, dann ziehen Sie den Hebel (klicken Sie ihn an), drücken Sie Ziehen oder wählen Sie Spielen, Ziehen (Strg+P). Die drei Walzen drehen sich und halten an; eine Gewinnlinie zahlt den Einsatz mal dem Faktor unten, und die Jetons fallen in die Schale. Ein Einsatz gilt nur für ein Ziehen.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="77"/>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="77"/>
            <source>Middle</source>
            <translation>Mitte</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="77"/>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="77"/>
            <source>Pays (times the wager)</source>
            <translation>Zahlt (mal dem Einsatz)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="78"/>
            <location filename="../data/casino.html" line="78"/>
            <location filename="../data/casino.html" line="78"/>
            <location filename="../data/casino.html" line="80"/>
            <location filename="../data/casino.html" line="82"/>
            <location filename="../data/casino.html" line="84"/>
            <source>Bar</source>
            <translation>Bar</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="79"/>
            <location filename="../data/casino.html" line="79"/>
            <location filename="../data/casino.html" line="79"/>
            <location filename="../data/casino.html" line="80"/>
            <location filename="../data/casino.html" line="80"/>
            <location filename="../data/casino.html" line="86"/>
            <source>Bell</source>
            <translation>Glocke</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="81"/>
            <location filename="../data/casino.html" line="81"/>
            <location filename="../data/casino.html" line="81"/>
            <location filename="../data/casino.html" line="82"/>
            <location filename="../data/casino.html" line="82"/>
            <source>Plum</source>
            <translation>Pflaume</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="83"/>
            <location filename="../data/casino.html" line="83"/>
            <location filename="../data/casino.html" line="83"/>
            <location filename="../data/casino.html" line="84"/>
            <location filename="../data/casino.html" line="84"/>
            <source>Orange</source>
            <translation>Orange</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="85"/>
            <location filename="../data/casino.html" line="85"/>
            <location filename="../data/casino.html" line="86"/>
            <location filename="../data/casino.html" line="86"/>
            <location filename="../data/casino.html" line="87"/>
            <location filename="../data/casino.html" line="87"/>
            <source>Cherries</source>
            <translation>Kirschen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="85"/>
            <source>Lemon</source>
            <translation>Zitrone</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="87"/>
            <source>any other</source>
            <translation>beliebig</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="89"/>
            <source>Every other line loses the wager. The chances of the winning lines out of 171 draws are: three bars 4.5, bells 6, plums 9, oranges 12, cherries with a lemon or a bell 25, two cherries 19. Click the small payoff picture on the cabinet, or press F11, to see the payoff table; F12 or a click on the table hides it.</source>
            <translation>Jede andere Linie verliert den Einsatz. Die Chancen der Gewinnlinien auf 171 Ziehungen sind: drei Bars 4,5, Glocken 6, Pflaumen 9, Orangen 12, Kirschen mit Zitrone oder Glocke 25, zwei Kirschen 19. Klicken Sie auf das kleine Gewinnbild am Gehäuse oder drücken Sie F11, um den Gewinnplan zu sehen; F12 oder ein Klick auf den Plan blendet ihn aus.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="96"/>
            <source>Roulette</source>
            <translation>Roulette</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="97"/>
            <source>The wheel has the numbers 1 to 36, a single zero (0) and a double zero (00). Drag chips onto the layout, then click the spin button on the table, press Spin or choose Play, Spin Wheel (Ctrl+S). The wheel turns for about fourteen seconds; the winning number is shown on the table, every winning bet is paid and the layout is cleared for the next spin. Bets that lose are gone.</source>
            <translation>Der Kessel hat die Zahlen 1 bis 36, eine einfache Null (0) und eine Doppelnull (00). Ziehen Sie Jetons auf das Tableau, dann klicken Sie auf den Drehknopf am Tisch, drücken Sie Drehen oder wählen Sie Spielen, Kessel drehen (Strg+S). Der Kessel dreht sich etwa vierzehn Sekunden; die Gewinnzahl erscheint auf dem Tisch, jeder Gewinnsatz wird ausgezahlt und das Tableau für den nächsten Coup abgeräumt. Verlorene Einsätze sind weg.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="101"/>
            <source>Where the chip lies decides the bet:</source>
            <translation>Wo der Jeton liegt, entscheidet über die Chance:</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="103"/>
            <source>fully on a number, 0 or 00: a &lt;b&gt;straight&lt;/b&gt; bet on it;</source>
            <translation>ganz auf einer Zahl, 0 oder 00: ein &lt;b&gt;Plein&lt;/b&gt; auf diese Zahl;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="104"/>
            <source>across the line between two numbers: a &lt;b&gt;split&lt;/b&gt; of both;</source>
            <translation>auf der Linie zwischen zwei Zahlen: ein &lt;b&gt;Cheval&lt;/b&gt; auf beide;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="105"/>
            <source>on the crossing of four numbers: a &lt;b&gt;corner&lt;/b&gt; of all four;</source>
            <translation>auf dem Kreuzungspunkt von vier Zahlen: ein &lt;b&gt;Carré&lt;/b&gt; auf alle vier;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="106"/>
            <source>on the strip above a column of three numbers, or across the top edge of the top number: a &lt;b&gt;street&lt;/b&gt; of those three;</source>
            <translation>auf dem Streifen über einer Reihe von drei Zahlen oder auf der oberen Kante der obersten Zahl: eine &lt;b&gt;Transversale pleine&lt;/b&gt; auf diese drei;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="108"/>
            <source>on the line between two streets: a &lt;b&gt;six-line&lt;/b&gt; of both;</source>
            <translation>auf der Linie zwischen zwei Transversalen: ein &lt;b&gt;Sixain&lt;/b&gt; (Transversale simple) auf beide;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="109"/>
            <source>above the double zero, or across the left edge of 3: the &lt;b&gt;five-number&lt;/b&gt; bet (0, 00, 1, 2, 3);</source>
            <translation>über der Doppelnull oder auf der linken Kante der 3: die &lt;b&gt;Fünferwette&lt;/b&gt; (0, 00, 1, 2, 3);</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="111"/>
            <source>anywhere on a column, dozen, low, high, even, odd, red or black box: a bet on that box.</source>
            <translation>irgendwo auf einem Feld Colonne, Douzaine, Manque, Passe, Pair, Impair, Rouge oder Noir: ein Satz auf dieses Feld.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="113"/>
            <source>A chip that lies where no bet is possible goes back to its stack. The Play menu's &quot;Bet - $50&quot; offers fixed 50-dollar bets on every number and box (Ctrl+L low, Ctrl+E even, Ctrl+R red, Ctrl+B black, Ctrl+O odd, Ctrl+H high, Ctrl+F five-number).</source>
            <translation>Ein Jeton, der dort liegt, wo kein Satz möglich ist, kehrt auf seinen Stapel zurück. „Setzen - $50“ im Menü Spielen bietet feste Einsätze von 50 Dollar auf jede Zahl und jedes Feld (Strg+L Manque, Strg+E Pair, Strg+R Rouge, Strg+B Noir, Strg+O Impair, Strg+H Passe, Strg+F Fünferwette).</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="117"/>
            <source>Bet</source>
            <translation>Satz</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="117"/>
            <source>Covers</source>
            <translation>Umfasst</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="117"/>
            <location filename="../data/casino.html" line="158"/>
            <location filename="../data/casino.html" line="189"/>
            <source>Pays</source>
            <translation>Zahlt</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="118"/>
            <location filename="../data/casino.html" line="213"/>
            <source>Straight</source>
            <translation>Plein</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="118"/>
            <source>one number, 0 or 00</source>
            <translation>eine Zahl, 0 oder 00</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="118"/>
            <source>35 to 1</source>
            <translation>35 zu 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="119"/>
            <source>Split</source>
            <translation>Cheval</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="119"/>
            <source>two numbers side by side</source>
            <translation>zwei benachbarte Zahlen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="119"/>
            <source>17 to 1</source>
            <translation>17 zu 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="120"/>
            <source>Street</source>
            <translation>Transversale pleine</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="120"/>
            <source>three numbers</source>
            <translation>drei Zahlen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="120"/>
            <source>11 to 1</source>
            <translation>11 zu 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="121"/>
            <source>Corner</source>
            <translation>Carré</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="121"/>
            <source>four numbers</source>
            <translation>vier Zahlen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="121"/>
            <source>8 to 1</source>
            <translation>8 zu 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="122"/>
            <source>Five-number</source>
            <translation>Fünferwette</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="122"/>
            <source>6 to 1</source>
            <translation>6 zu 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="123"/>
            <source>Six-line</source>
            <translation>Sixain (Transversale simple)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="123"/>
            <source>six numbers, two streets</source>
            <translation>sechs Zahlen, zwei Transversalen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="123"/>
            <source>5 to 1</source>
            <translation>5 zu 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="124"/>
            <source>Column</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="124"/>
            <source>twelve numbers of one row of the layout</source>
            <translation>zwölf Zahlen einer Reihe des Tableaus</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="124"/>
            <location filename="../data/casino.html" line="125"/>
            <source>2 to 1</source>
            <translation>2 zu 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="125"/>
            <source>Dozen</source>
            <translation>Douzaine (Dutzend)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="125"/>
            <source>1-12, 13-24 or 25-36</source>
            <translation>1–12, 13–24 oder 25–36</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="126"/>
            <source>Low, high</source>
            <translation>Manque, Passe</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="126"/>
            <location filename="../data/casino.html" line="127"/>
            <location filename="../data/casino.html" line="128"/>
            <location filename="../data/casino.html" line="159"/>
            <location filename="../data/casino.html" line="191"/>
            <source>1 to 1</source>
            <translation>1 zu 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="127"/>
            <source>Even, odd</source>
            <translation>Pair, Impair</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="127"/>
            <source>the even or the odd numbers</source>
            <translation>die geraden oder die ungeraden Zahlen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="128"/>
            <source>Red, black</source>
            <translation>Rouge, Noir</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="128"/>
            <source>the red or the black numbers</source>
            <translation>die roten oder die schwarzen Zahlen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="130"/>
            <source>A winning bet returns its stake as well. Only the straight bets on 0 and 00 and the five-number bet win on 0 or 00. The red numbers are 1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34 and 36; the others from 1 to 36 are black. F11 shows the payoffs, F12 hides them.</source>
            <translation>Ein Gewinnsatz bringt auch seinen Einsatz zurück. Nur die Pleins auf 0 und 00 und die Fünferwette gewinnen bei 0 oder 00. Die roten Zahlen sind 1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34 und 36; die übrigen von 1 bis 36 sind schwarz. F11 zeigt die Auszahlungen, F12 blendet sie aus.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="137"/>
            <source>Baccarat</source>
            <translation>Baccarat</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="138"/>
            <source>Bet on the PLAYER, the BANKER or a TIE (drag chips onto the areas, or use Bet Player, Bet Banker, Bet Tie), then deal: click the shoe, press Deal or choose Play, Deal (Ctrl+D). Every coup is dealt from a full deck.</source>
            <translation>Setzen Sie auf SPIELER, BANK oder EGALITÉ (ziehen Sie Jetons auf die Felder oder nehmen Sie Auf Spieler, Auf Bank, Auf Egalité), dann geben Sie: Klicken Sie auf den Kartenschlitten, drücken Sie Geben oder wählen Sie Spielen, Geben (Strg+D). Jeder Coup wird aus einem vollen Kartenspiel gegeben.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="141"/>
            <source>&lt;b&gt;Counting.&lt;/b&gt; Aces count 1, tens and picture cards 0, the other cards their face value. A hand counts only the last digit of its total: 7 and 8 make 5.</source>
            <translation>&lt;b&gt;Zählen.&lt;/b&gt; Asse zählen 1, Zehner und Bilder 0, die übrigen Karten ihren Augenwert. Ein Blatt zählt nur die letzte Ziffer seiner Summe: 7 und 8 ergeben 5.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="143"/>
            <source>&lt;b&gt;Drawing rules.&lt;/b&gt; The player and the banker each get two cards. If either hand has 8 or 9 (a natural), nobody draws. Otherwise the player draws a third card on 0 to 5 and stands on 6 or 7. If the player stood, the banker draws on 0 to 5 and stands on 6 or 7. If the player drew, the banker follows this table (the player's third card: ace 1, tens and pictures 10):</source>
            <translation>&lt;b&gt;Ziehregeln.&lt;/b&gt; Spieler und Bank erhalten je zwei Karten. Hat eines der Blätter 8 oder 9 (ein Natural), zieht niemand. Sonst zieht der Spieler bei 0 bis 5 eine dritte Karte und steht bei 6 oder 7. Stand der Spieler, zieht die Bank bei 0 bis 5 und steht bei 6 oder 7. Zog der Spieler, richtet sich die Bank nach dieser Tabelle (die dritte Karte des Spielers: Ass 1, Zehner und Bilder 10):</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="148"/>
            <source>Banker has</source>
            <translation>Bank hat</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="148"/>
            <source>Banker draws when the player's third card is</source>
            <translation>Bank zieht, wenn die dritte Karte des Spielers ist</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="149"/>
            <source>anything</source>
            <translation>beliebig</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="150"/>
            <source>anything but 8</source>
            <translation>alles außer 8</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="151"/>
            <source>2 to 7</source>
            <translation>2 bis 7</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="152"/>
            <source>4 to 7</source>
            <translation>4 bis 7</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="153"/>
            <source>6 or 7</source>
            <translation>6 oder 7</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="154"/>
            <source>never</source>
            <translation>nie</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="156"/>
            <source>&lt;b&gt;Payments.&lt;/b&gt; The higher total wins.</source>
            <translation>&lt;b&gt;Auszahlung.&lt;/b&gt; Die höhere Summe gewinnt.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="158"/>
            <source>Wager</source>
            <translation>Einsatz</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="159"/>
            <source>Player</source>
            <translation>Spieler</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="160"/>
            <source>Banker</source>
            <translation>Bank</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="160"/>
            <source>0.95 to 1 (95 cents a dollar)</source>
            <translation>0,95 zu 1 (95 Cent je Dollar)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="161"/>
            <source>Tie</source>
            <translation>Egalité</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="161"/>
            <source>9 to 1</source>
            <translation>9 zu 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="163"/>
            <source>The stake of a winning wager comes back with its winnings. On a tie, the Player and Banker wagers are lost. The Window menu shows the drawing rules as charts: F7 the player's rule, F8 the banker's rule when the player stood, F9 when the player drew; Shift+F12 hides the chart.</source>
            <translation>Der Einsatz eines Gewinnsatzes kommt mit seinem Gewinn zurück. Bei Egalité sind die Einsätze auf Spieler und Bank verloren. Das Menü Fenster zeigt die Ziehregeln als Tafeln: F7 die Regel des Spielers, F8 die Regel der Bank, wenn der Spieler stand, F9, wenn er zog; Umschalt+F12 blendet die Tafel aus.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="169"/>
            <source>Blackjack</source>
            <translation>Blackjack</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="170"/>
            <source>Place a wager, then deal (click the shoe, press Deal or Ctrl+D). You and the dealer get two cards each; one of the dealer's cards lies face down. Cards count their face value, tens and picture cards 10, and an ace 1 or 11. Try to come closer to 21 than the dealer without going over.</source>
            <translation>Setzen Sie einen Einsatz, dann geben Sie (klicken Sie auf den Kartenschlitten, drücken Sie Geben oder Strg+D). Sie und der Croupier erhalten je zwei Karten; eine der Karten des Croupiers liegt verdeckt. Karten zählen ihren Augenwert, Zehner und Bilder 10 und ein Ass 1 oder 11. Versuchen Sie, näher an 21 zu kommen als der Croupier, ohne sich zu überkaufen.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="175"/>
            <source>&lt;b&gt;Hit&lt;/b&gt; (Ctrl+H, or a left click on your last card): take another card. Over 21 you bust and lose the wager at once.</source>
            <translation>&lt;b&gt;Karte&lt;/b&gt; (Strg+H oder ein Linksklick auf Ihre letzte Karte): eine weitere Karte nehmen. Über 21 haben Sie sich überkauft und verlieren den Einsatz sofort.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="177"/>
            <source>&lt;b&gt;Stand&lt;/b&gt; (Ctrl+S, or a right click on your last card): take no more cards.</source>
            <translation>&lt;b&gt;Stehen&lt;/b&gt; (Strg+S oder ein Rechtsklick auf Ihre letzte Karte): keine Karte mehr nehmen.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="178"/>
            <source>&lt;b&gt;Double Down&lt;/b&gt; (Ctrl+O): double the wager on your first two cards (also on each split hand) and take exactly one more card.</source>
            <translation>&lt;b&gt;Verdoppeln&lt;/b&gt; (Strg+O): den Einsatz auf Ihre ersten beiden Karten verdoppeln (auch auf jedes geteilte Blatt) und genau eine weitere Karte nehmen.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="180"/>
            <source>&lt;b&gt;Split&lt;/b&gt; (Ctrl+T): with a pair of the same rank (two kings, not a king and a queen), split it into two hands, each with the same wager. Hand one is played first, then hand two. You can split once a deal.</source>
            <translation>&lt;b&gt;Teilen&lt;/b&gt; (Strg+T): ein Paar gleichen Rangs (zwei Könige, nicht König und Dame) in zwei Blätter teilen, jedes mit demselben Einsatz. Zuerst wird Blatt eins gespielt, dann Blatt zwei. Sie können einmal pro Spiel teilen.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="183"/>
            <source>&lt;b&gt;Insurance&lt;/b&gt;: when the dealer shows an ace you are asked whether you want insurance. It costs half your wager. If the dealer has blackjack, you get twice the insurance back (what it cost and as much again); otherwise it is lost. Your wager itself is settled as usual.</source>
            <translation>&lt;b&gt;Versicherung&lt;/b&gt;: Zeigt der Croupier ein Ass, werden Sie gefragt, ob Sie sich versichern wollen. Die Versicherung kostet die Hälfte Ihres Einsatzes. Hat der Croupier Blackjack, erhalten Sie das Doppelte der Versicherung zurück (was sie gekostet hat und noch einmal so viel); sonst ist sie verloren. Ihr Einsatz selbst wird wie üblich abgerechnet.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="187"/>
            <source>&lt;b&gt;The dealer&lt;/b&gt; draws to 17 and stands on every 17, soft 17 (an ace counted 11) included.</source>
            <translation>&lt;b&gt;Der Croupier&lt;/b&gt; zieht bis 17 und steht auf jeder 17, auch auf einer weichen 17 (ein Ass als 11 gezählt).</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="189"/>
            <source>Result</source>
            <translation>Ergebnis</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="190"/>
            <source>A win with 21</source>
            <translation>Ein Gewinn mit 21</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="190"/>
            <source>1.5 to 1 (with any number of cards)</source>
            <translation>1,5 zu 1 (mit beliebig vielen Karten)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="191"/>
            <source>Any other win</source>
            <translation>Jeder andere Gewinn</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="192"/>
            <source>Push (equal totals)</source>
            <translation>Push (gleiche Summen)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="192"/>
            <source>the wager comes back</source>
            <translation>der Einsatz kommt zurück</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="193"/>
            <source>Dealer busts</source>
            <translation>Croupier überkauft sich</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="193"/>
            <source>every hand still in play wins</source>
            <translation>jedes noch spielende Blatt gewinnt</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="195"/>
            <source>A two-card 21 has no special rank: against a dealer's 21 it is a push. F5 to F9 show strategy charts (hit or stand on hard and soft hands, splitting pairs, doubling down on hard and soft hands); F12 hides them.</source>
            <translation>Eine 21 aus zwei Karten hat keinen besonderen Rang: Gegen eine 21 des Croupiers ist sie ein Push. F5 bis F9 zeigen Strategietafeln (Karte oder Stehen bei harten und weichen Blättern, Teilen von Paaren, Verdoppeln bei harten und weichen Blättern); F12 blendet sie aus.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="201"/>
            <source>Draw poker</source>
            <translation>Draw Poker</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="202"/>
            <source>Place a wager and deal (Ctrl+D or a click on the shoe). You get five cards. Click the cards you want to throw away, or their Hold/Draw buttons, or press F2 to F6 for the first to the fifth card: a card marked Draw shows its back. Then draw (Ctrl+W or a click on the shoe): the marked cards are replaced once, and the final hand is paid by this table, per dollar wagered (stake included):</source>
            <translation>Setzen Sie einen Einsatz und geben Sie (Strg+D oder ein Klick auf den Kartenschlitten). Sie erhalten fünf Karten. Klicken Sie auf die Karten, die Sie abwerfen wollen, oder auf ihre Schaltflächen Halten/Ziehen, oder drücken Sie F2 bis F6 für die erste bis fünfte Karte: Eine mit Ziehen markierte Karte zeigt ihren Rücken. Dann ziehen Sie (Strg+W oder ein Klick auf den Kartenschlitten): Die markierten Karten werden einmal ersetzt, und das endgültige Blatt wird nach dieser Tabelle ausgezahlt, je gesetztem Dollar (Einsatz eingeschlossen):</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="207"/>
            <source>Hand</source>
            <translation>Blatt</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="207"/>
            <source>Pays per dollar</source>
            <translation>Zahlt je Dollar</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="208"/>
            <source>Royal Flush (10, J, Q, K, A of one suit)</source>
            <translation>Royal Flush (10, B, D, K, A einer Farbe)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="209"/>
            <source>Straight Flush</source>
            <translation>Straight Flush</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="210"/>
            <source>Four Of A Kind</source>
            <translation>Vierling</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="211"/>
            <source>Full House</source>
            <translation>Full House</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="212"/>
            <source>Flush</source>
            <translation>Flush</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="214"/>
            <source>Three Of A Kind</source>
            <translation>Drilling</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="215"/>
            <source>Two Pair</source>
            <translation>Zwei Paare</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="216"/>
            <source>Jacks Or Better (a pair of jacks, queens, kings or aces)</source>
            <translation>Buben oder besser (ein Paar Buben, Damen, Könige oder Asse)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="218"/>
            <source>Any other hand loses the wager. An ace counts high (10 to ace) or low (ace to 5) in a straight, but a straight does not go round the corner (king, ace, 2, 3, 4 is none). F11 shows the payoff table, F12 hides it.</source>
            <translation>Jedes andere Blatt verliert den Einsatz. Ein Ass zählt in einer Straße hoch (10 bis Ass) oder niedrig (Ass bis 5), aber eine Straße geht nicht um die Ecke (König, Ass, 2, 3, 4 ist keine). F11 zeigt den Gewinnplan, F12 blendet ihn aus.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="224"/>
            <source>Menus and keys</source>
            <translation>Menüs und Tasten</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="226"/>
            <source>Menu</source>
            <translation>Menü</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="226"/>
            <source>What it holds</source>
            <translation>Was es enthält</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="227"/>
            <source>Game</source>
            <translation>Spiel</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="227"/>
            <source>New (Ctrl+N): a new game with a bankroll of 10000 and full stacks; the other tables, to move there with your bankroll; Exit.</source>
            <translation>Neu (Strg+N): ein neues Spiel mit einem Kapital von 10.000 und vollen Stapeln; die anderen Tische, um mit Ihrem Kapital dorthin zu wechseln; Beenden.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="229"/>
            <source>Play</source>
            <translation>Spielen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="229"/>
            <source>Bet and the table's own plays (Pull, Spin Wheel, Deal, Hit, Stand, Split, Double Down, Draw), with the keys given above.</source>
            <translation>Setzen und die eigenen Spielzüge des Tisches (Ziehen am Spielautomaten, Kessel drehen, Geben, Karte, Stehen, Teilen, Verdoppeln, Ziehen beim Draw Poker), mit den oben genannten Tasten.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="231"/>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="231"/>
            <source>Game Options; Control Panel, to show or hide the movable panel of buttons; Sounds, to switch the sounds on or off; at the card tables Cardbacks, to choose the back of the cards.</source>
            <translation>Spieloptionen; Bedienfeld, um das verschiebbare Feld mit Schaltflächen ein- oder auszublenden; Töne, um die Klänge ein- oder auszuschalten; an den Kartentischen Kartenrücken, um die Rückseite der Karten zu wählen.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="234"/>
            <source>View</source>
            <translation>Ansicht</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="234"/>
            <source>The size of the table: 100 %, 150 % or 200 %, or Larger (Ctrl++) and Smaller (Ctrl+-); the size is kept for the next start and can be changed between games.</source>
            <translation>Die Größe des Tisches: 100 %, 150 % oder 200 % oder Größer (Strg++) und Kleiner (Strg+-); die Größe bleibt für den nächsten Start erhalten und lässt sich zwischen zwei Spielen ändern.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="236"/>
            <source>Window</source>
            <translation>Fenster</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="236"/>
            <source>The payoff tables and charts of the table, and Hide; Statistics, the rounds played at every table.</source>
            <translation>Die Gewinnpläne und Tafeln des Tisches sowie Ausblenden; Statistik, die gespielten Runden an jedem Tisch.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="238"/>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="238"/>
            <source>Help (F1), this help; About Jackvale.</source>
            <translation>Hilfe (F1), diese Hilfe; Über Jackvale.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="240"/>
            <source>The control panel can be dragged anywhere on the table. The space bar minimises the table window while the gold frame is on none of the controls. Every control tells a screen reader what it shows, and a screen reader reads each message as it appears. Messages appear in a small grey window over the table; it goes away after three seconds or when you click it. With sounds off, the game waits until the message has gone.</source>
            <translation>Das Bedienfeld lässt sich an jede Stelle des Tisches ziehen. Die Leertaste minimiert das Tischfenster, solange der goldene Rahmen auf keinem Bedienelement steht. Jedes Bedienelement sagt einem Bildschirmleser, was es zeigt, und ein Bildschirmleser liest jede Meldung vor, sobald sie erscheint. Meldungen erscheinen in einem kleinen grauen Fenster über dem Tisch; es verschwindet nach drei Sekunden oder wenn Sie darauf klicken. Bei ausgeschalteten Klängen wartet das Spiel, bis die Meldung verschwunden ist.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="247"/>
            <source>Game options, sounds and settings</source>
            <translation>Spieloptionen, Klänge und Einstellungen</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="248"/>
            <source>Game Options sets the automatic wager and its amount, Auto Deal (blackjack and draw poker), the baccarat areas for the automatic wager, Card Scoring (the totals shown at the card tables) and the Hold/Draw buttons of draw poker. Sounds are available when the computer has a sound device.</source>
            <translation>Die Spieloptionen legen den automatischen Einsatz und seinen Betrag fest, Auto-Geben (Blackjack und Draw Poker), die Baccarat-Felder für den automatischen Einsatz, Punkte zeigen (die an den Kartentischen gezeigten Summen) und die Schaltflächen Halten/Ziehen beim Draw Poker. Klänge gibt es, wenn der Computer ein Tongerät hat.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="251"/>
            <source>Jackvale keeps its settings and the table you left last in the file jkv.INI of its data directory; the next start opens that table again. Starting the program with a table's name (form10 slot machine, form50 roulette, form40 baccarat, form1 blackjack, form30 draw poker) opens that table at once.</source>
            <translation>Jackvale bewahrt seine Einstellungen und den zuletzt verlassenen Tisch in der Datei jkv.INI seines Datenordners auf; der nächste Start öffnet diesen Tisch wieder. Wird das Programm mit dem Namen eines Tisches gestartet (form10 Spielautomat, form50 Roulette, form40 Baccarat, form1 Blackjack, form30 Draw Poker), öffnet es diesen Tisch sofort.</translation>
        </message>
    </context>
    <context>
        <name>desktop</name>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="3"/>
            <source>Jackvale</source>
            <comment>Desktop Entry: Name</comment>
            <translation>Jackvale</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="4"/>
            <source>Casino</source>
            <comment>Desktop Entry: GenericName</comment>
            <translation>Casino</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="5"/>
            <source>Play slots, roulette, baccarat, blackjack and draw poker with one bankroll</source>
            <comment>Desktop Entry: Comment</comment>
            <translation>Spielautomat, Roulette, Baccarat, Blackjack und Draw Poker mit einem gemeinsamen Kapital spielen</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="10"/>
            <source>casino;slots;roulette;baccarat;blackjack;poker;cards;</source>
            <comment>Desktop Entry: Keywords (search words, each followed by a semicolon)</comment>
            <translation>Casino;Spielautomat;Roulette;Baccarat;Blackjack;Poker;Karten;Glücksspiel;</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="15"/>
            <source>Slot Machine</source>
            <comment>Desktop Action slots: Name</comment>
            <translation>Spielautomat</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="19"/>
            <source>Roulette</source>
            <comment>Desktop Action roulette: Name</comment>
            <translation>Roulette</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="23"/>
            <source>Baccarat</source>
            <comment>Desktop Action baccarat: Name</comment>
            <translation>Baccarat</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="27"/>
            <source>Blackjack</source>
            <comment>Desktop Action blackjack: Name</comment>
            <translation>Blackjack</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="31"/>
            <source>Draw Poker</source>
            <comment>Desktop Action poker: Name</comment>
            <translation>Draw Poker</translation>
        </message>
    </context>
    <context>
        <name>appstream</name>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="6"/>
            <source>Jackvale</source>
            <translation>Jackvale</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="7"/>
            <source>A single-player casino with five tables</source>
            <translation>Ein Casino für einen Spieler mit fünf Tischen</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="11"/>
            <source>Jackvale is a desktop casino for one player. Five tables share one bankroll of 10,000 dollars: a three-reel slot machine, American roulette, baccarat, blackjack and five-card draw poker.</source>
            <translation>Jackvale ist ein Desktop-Casino für einen Spieler. Fünf Tische teilen sich ein Kapital von 10.000 Dollar: ein Spielautomat mit drei Walzen, amerikanisches Roulette, Baccarat, Blackjack und Five Card Draw Poker.</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="16"/>
            <source>Every table bets the same way: drag a chip onto the felt, double-click a chip or type an amount. Each result is announced in a message window with a sound cue, and the help file explains the rules of every table.</source>
            <translation>An jedem Tisch setzt man auf dieselbe Weise: einen Jeton auf den Filz ziehen, einen Jeton doppelklicken oder einen Betrag eintippen. Jedes Ergebnis wird in einem Meldungsfenster mit einem Klang angesagt, und die Hilfedatei erklärt die Regeln jedes Tisches.</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="33"/>
            <source>The slot machine</source>
            <translation>Der Spielautomat</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="37"/>
            <source>American roulette</source>
            <translation>Amerikanisches Roulette</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="41"/>
            <source>Baccarat</source>
            <translation>Baccarat</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="45"/>
            <source>Blackjack</source>
            <translation>Blackjack</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="49"/>
            <source>Draw poker</source>
            <translation>Draw Poker</translation>
        </message>
    </context>
    <context>
        <name>cues</name>
        <message>
            <source>Three bars!</source>
            <comment>slot1</comment>
            <translation>Drei Bars!</translation>
        </message>
        <message>
            <source>Three bells!</source>
            <comment>slot2</comment>
            <translation>Drei Glocken!</translation>
        </message>
        <message>
            <source>Two bells and a bar!</source>
            <comment>slot3</comment>
            <translation>Zwei Glocken und ein Bar!</translation>
        </message>
        <message>
            <source>Three plums!</source>
            <comment>slot4</comment>
            <translation>Drei Pflaumen!</translation>
        </message>
        <message>
            <source>Two plums and a bar!</source>
            <comment>slot5</comment>
            <translation>Zwei Pflaumen und ein Bar!</translation>
        </message>
        <message>
            <source>Three oranges!</source>
            <comment>slot6</comment>
            <translation>Drei Orangen!</translation>
        </message>
        <message>
            <source>Two oranges and a bar!</source>
            <comment>slot7</comment>
            <translation>Zwei Orangen und ein Bar!</translation>
        </message>
        <message>
            <source>Two cherries and a lemon.</source>
            <comment>slot8</comment>
            <translation>Zwei Kirschen und eine Zitrone.</translation>
        </message>
        <message>
            <source>Two cherries and a bell.</source>
            <comment>slot9</comment>
            <translation>Zwei Kirschen und eine Glocke.</translation>
        </message>
        <message>
            <source>Two cherries.</source>
            <comment>slot10</comment>
            <translation>Zwei Kirschen.</translation>
        </message>
        <message>
            <source>one, red!</source>
            <comment>1roul</comment>
            <translation>Eins, Rot!</translation>
        </message>
        <message>
            <source>two, black!</source>
            <comment>2roul</comment>
            <translation>Zwei, Schwarz!</translation>
        </message>
        <message>
            <source>three, red!</source>
            <comment>3roul</comment>
            <translation>Drei, Rot!</translation>
        </message>
        <message>
            <source>four, black!</source>
            <comment>4roul</comment>
            <translation>Vier, Schwarz!</translation>
        </message>
        <message>
            <source>five, red!</source>
            <comment>5roul</comment>
            <translation>Fünf, Rot!</translation>
        </message>
        <message>
            <source>six, black!</source>
            <comment>6roul</comment>
            <translation>Sechs, Schwarz!</translation>
        </message>
        <message>
            <source>seven, red!</source>
            <comment>7roul</comment>
            <translation>Sieben, Rot!</translation>
        </message>
        <message>
            <source>eight, black!</source>
            <comment>8roul</comment>
            <translation>Acht, Schwarz!</translation>
        </message>
        <message>
            <source>nine, red!</source>
            <comment>9roul</comment>
            <translation>Neun, Rot!</translation>
        </message>
        <message>
            <source>ten, black!</source>
            <comment>10roul</comment>
            <translation>Zehn, Schwarz!</translation>
        </message>
        <message>
            <source>eleven, black!</source>
            <comment>11roul</comment>
            <translation>Elf, Schwarz!</translation>
        </message>
        <message>
            <source>twelve, red!</source>
            <comment>12roul</comment>
            <translation>Zwölf, Rot!</translation>
        </message>
        <message>
            <source>thirteen, black!</source>
            <comment>13roul</comment>
            <translation>Dreizehn, Schwarz!</translation>
        </message>
        <message>
            <source>fourteen, red!</source>
            <comment>14roul</comment>
            <translation>Vierzehn, Rot!</translation>
        </message>
        <message>
            <source>fifteen, black!</source>
            <comment>15roul</comment>
            <translation>Fünfzehn, Schwarz!</translation>
        </message>
        <message>
            <source>sixteen, red!</source>
            <comment>16roul</comment>
            <translation>Sechzehn, Rot!</translation>
        </message>
        <message>
            <source>seventeen, black!</source>
            <comment>17roul</comment>
            <translation>Siebzehn, Schwarz!</translation>
        </message>
        <message>
            <source>eighteen, red!</source>
            <comment>18roul</comment>
            <translation>Achtzehn, Rot!</translation>
        </message>
        <message>
            <source>nineteen, red!</source>
            <comment>19roul</comment>
            <translation>Neunzehn, Rot!</translation>
        </message>
        <message>
            <source>twenty, black!</source>
            <comment>20roul</comment>
            <translation>Zwanzig, Schwarz!</translation>
        </message>
        <message>
            <source>twenty-one, red!</source>
            <comment>21roul</comment>
            <translation>Einundzwanzig, Rot!</translation>
        </message>
        <message>
            <source>twenty-two, black!</source>
            <comment>22roul</comment>
            <translation>Zweiundzwanzig, Schwarz!</translation>
        </message>
        <message>
            <source>twenty-three, red!</source>
            <comment>23roul</comment>
            <translation>Dreiundzwanzig, Rot!</translation>
        </message>
        <message>
            <source>twenty-four, black!</source>
            <comment>24roul</comment>
            <translation>Vierundzwanzig, Schwarz!</translation>
        </message>
        <message>
            <source>twenty-five, red!</source>
            <comment>25roul</comment>
            <translation>Fünfundzwanzig, Rot!</translation>
        </message>
        <message>
            <source>twenty-six, black!</source>
            <comment>26roul</comment>
            <translation>Sechsundzwanzig, Schwarz!</translation>
        </message>
        <message>
            <source>twenty-seven, red!</source>
            <comment>27roul</comment>
            <translation>Siebenundzwanzig, Rot!</translation>
        </message>
        <message>
            <source>twenty-eight, black!</source>
            <comment>28roul</comment>
            <translation>Achtundzwanzig, Schwarz!</translation>
        </message>
        <message>
            <source>twenty-nine, black!</source>
            <comment>29roul</comment>
            <translation>Neunundzwanzig, Schwarz!</translation>
        </message>
        <message>
            <source>thirty, red!</source>
            <comment>30roul</comment>
            <translation>Dreißig, Rot!</translation>
        </message>
        <message>
            <source>thirty-one, black!</source>
            <comment>31roul</comment>
            <translation>Einunddreißig, Schwarz!</translation>
        </message>
        <message>
            <source>thirty-two, red!</source>
            <comment>32roul</comment>
            <translation>Zweiunddreißig, Rot!</translation>
        </message>
        <message>
            <source>thirty-three, black!</source>
            <comment>33roul</comment>
            <translation>Dreiunddreißig, Schwarz!</translation>
        </message>
        <message>
            <source>thirty-four, red!</source>
            <comment>34roul</comment>
            <translation>Vierunddreißig, Rot!</translation>
        </message>
        <message>
            <source>thirty-five, black!</source>
            <comment>35roul</comment>
            <translation>Fünfunddreißig, Schwarz!</translation>
        </message>
        <message>
            <source>thirty-six, red!</source>
            <comment>36roul</comment>
            <translation>Sechsunddreißig, Rot!</translation>
        </message>
        <message>
            <source>Zero!</source>
            <comment>37roul</comment>
            <translation>Null!</translation>
        </message>
        <message>
            <source>Double zero!</source>
            <comment>38roul</comment>
            <translation>Doppelnull!</translation>
        </message>
        <message>
            <source>A tie!</source>
            <comment>bac1</comment>
            <translation>Egalité!</translation>
        </message>
        <message>
            <source>Banker wins, with a natural!</source>
            <comment>bac2</comment>
            <translation>Die Bank gewinnt, mit einem &lt;voice xml:lang=&quot;en&quot;&gt;Natural&lt;/voice&gt;!</translation>
        </message>
        <message>
            <source>Banker wins.</source>
            <comment>bac3</comment>
            <translation>Die Bank gewinnt.</translation>
        </message>
        <message>
            <source>Player wins, with a natural!</source>
            <comment>bac4</comment>
            <translation>Der Spieler gewinnt, mit einem &lt;voice xml:lang=&quot;en&quot;&gt;Natural&lt;/voice&gt;!</translation>
        </message>
        <message>
            <source>Player wins.</source>
            <comment>bac5</comment>
            <translation>Der Spieler gewinnt.</translation>
        </message>
        <message>
            <source>You win!</source>
            <comment>bj1</comment>
            <translation>Sie gewinnen!</translation>
        </message>
        <message>
            <source>Twenty-one! You win!</source>
            <comment>bj2</comment>
            <translation>Einundzwanzig! Sie gewinnen!</translation>
        </message>
        <message>
            <source>Busted!</source>
            <comment>bj3</comment>
            <translation>Überkauft!</translation>
        </message>
        <message>
            <source>Twenty-one!</source>
            <comment>bj4</comment>
            <translation>Einundzwanzig!</translation>
        </message>
        <message>
            <source>Dealer blackjack. Insurance pays.</source>
            <comment>bj5</comment>
            <translation>&lt;voice xml:lang=&quot;en&quot;&gt;Blackjack&lt;/voice&gt; des Croupiers. Die Versicherung zahlt.</translation>
        </message>
        <message>
            <source>No blackjack. Insurance loses.</source>
            <comment>bj6</comment>
            <translation>Kein &lt;voice xml:lang=&quot;en&quot;&gt;Blackjack&lt;/voice&gt;. Die Versicherung verliert.</translation>
        </message>
        <message>
            <source>Dealer stands.</source>
            <comment>bj7</comment>
            <translation>Der Croupier bleibt stehen.</translation>
        </message>
        <message>
            <source>Dealer busts!</source>
            <comment>bj8</comment>
            <translation>Der Croupier hat sich überkauft!</translation>
        </message>
        <message>
            <source>Dealer has twenty-one.</source>
            <comment>bj9</comment>
            <translation>Der Croupier hat einundzwanzig.</translation>
        </message>
        <message>
            <source>Hand loses.</source>
            <comment>bj10</comment>
            <translation>Das Blatt verliert.</translation>
        </message>
        <message>
            <source>Push.</source>
            <comment>bj11</comment>
            <translation>&lt;voice xml:lang=&quot;en&quot;&gt;Push.&lt;/voice&gt;</translation>
        </message>
        <message>
            <source>Insurance?</source>
            <comment>bj12</comment>
            <translation>Versicherung?</translation>
        </message>
        <message>
            <source>Royal flush!</source>
            <comment>poke2</comment>
            <translation>&lt;voice xml:lang=&quot;en&quot;&gt;Royal Flush!&lt;/voice&gt;</translation>
        </message>
        <message>
            <source>Straight flush!</source>
            <comment>poke3</comment>
            <translation>&lt;voice xml:lang=&quot;en&quot;&gt;Straight Flush!&lt;/voice&gt;</translation>
        </message>
        <message>
            <source>Four of a kind!</source>
            <comment>poke4</comment>
            <translation>Vierling!</translation>
        </message>
        <message>
            <source>Full house!</source>
            <comment>poke5</comment>
            <translation>&lt;voice xml:lang=&quot;en&quot;&gt;Full House!&lt;/voice&gt;</translation>
        </message>
        <message>
            <source>Flush!</source>
            <comment>poke6</comment>
            <translation>&lt;voice xml:lang=&quot;en&quot;&gt;Flush!&lt;/voice&gt;</translation>
        </message>
        <message>
            <source>Straight!</source>
            <comment>poke7</comment>
            <translation>Straße!</translation>
        </message>
        <message>
            <source>Three of a kind!</source>
            <comment>poke8</comment>
            <translation>Drilling!</translation>
        </message>
        <message>
            <source>Two pair!</source>
            <comment>poke9</comment>
            <translation>Zwei Paare!</translation>
        </message>
        <message>
            <source>Jacks or better!</source>
            <comment>poke10</comment>
            <translation>Buben oder besser!</translation>
        </message>
    </context>
    <context>
        <name>felt</name>
        <message>
            <source>PLAYER</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>SPIELER</translation>
        </message>
        <message>
            <source>BANKER</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>BANK</translation>
        </message>
        <message>
            <source>TIE</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>EGALITÉ</translation>
        </message>
        <message>
            <source>PAYS 1 TO 1</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>ZAHLT 1 ZU 1</translation>
        </message>
        <message>
            <source>PAYS 19 TO 20</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>ZAHLT 19 ZU 20</translation>
        </message>
        <message>
            <source>PAYS 9 TO 1</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>ZAHLT 9 ZU 1</translation>
        </message>
        <message>
            <source>Player draws on 0 - 5,</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>Spieler zieht bei 0 - 5,</translation>
        </message>
        <message>
            <source>stands on 6 - 7</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>steht bei 6 - 7</translation>
        </message>
        <message>
            <source>ANY WINNING 21 PAYS 3 TO 2</source>
            <comment>blackjack_felt.bmp</comment>
            <translation>JEDE GEWINNENDE 21 ZAHLT 3 ZU 2</translation>
        </message>
        <message>
            <source>INSURANCE PAYS 1 TO 1</source>
            <comment>blackjack_felt.bmp</comment>
            <translation>VERSICHERUNG ZAHLT 1 ZU 1</translation>
        </message>
        <message>
            <source>DEALER STANDS ON ALL 17s</source>
            <comment>blackjack_felt.bmp</comment>
            <translation>DIE BANK STEHT BEI JEDER 17</translation>
        </message>
        <message>
            <source>SPLIT</source>
            <comment>blackjack_felt.bmp</comment>
            <translation>TEILEN</translation>
        </message>
        <message>
            <source>ROYAL FLUSH</source>
            <comment>poker_felt.bmp</comment>
            <translation>ROYAL FLUSH</translation>
        </message>
        <message>
            <source>STRAIGHT FLUSH</source>
            <comment>poker_felt.bmp</comment>
            <translation>STRAIGHT FLUSH</translation>
        </message>
        <message>
            <source>FOUR OF A KIND</source>
            <comment>poker_felt.bmp</comment>
            <translation>VIERLING</translation>
        </message>
        <message>
            <source>FULL HOUSE</source>
            <comment>poker_felt.bmp</comment>
            <translation>FULL HOUSE</translation>
        </message>
        <message>
            <source>FLUSH</source>
            <comment>poker_felt.bmp</comment>
            <translation>FLUSH</translation>
        </message>
        <message>
            <source>STRAIGHT</source>
            <comment>poker_felt.bmp</comment>
            <translation>STRASSE</translation>
        </message>
        <message>
            <source>THREE OF A KIND</source>
            <comment>poker_felt.bmp</comment>
            <translation>DRILLING</translation>
        </message>
        <message>
            <source>TWO PAIR</source>
            <comment>poker_felt.bmp</comment>
            <translation>ZWEI PAARE</translation>
        </message>
        <message>
            <source>JACKS OR BETTER</source>
            <comment>poker_felt.bmp</comment>
            <translation>BUBEN ODER BESSER</translation>
        </message>
        <message>
            <source>%1 FOR 1</source>
            <comment>poker_felt.bmp</comment>
            <translation>%1 ZU 1</translation>
        </message>
        <message>
            <source>2 to 1</source>
            <comment>roulette_table.bmp</comment>
            <translation>2 zu 1</translation>
        </message>
        <message>
            <source>1st 12</source>
            <comment>roulette_table.bmp</comment>
            <translation>12P</translation>
        </message>
        <message>
            <source>2nd 12</source>
            <comment>roulette_table.bmp</comment>
            <translation>12M</translation>
        </message>
        <message>
            <source>3rd 12</source>
            <comment>roulette_table.bmp</comment>
            <translation>12D</translation>
        </message>
        <message>
            <source>1 to 18</source>
            <comment>roulette_table.bmp</comment>
            <translation>MANQUE</translation>
        </message>
        <message>
            <source>19 to 36</source>
            <comment>roulette_table.bmp</comment>
            <translation>PASSE</translation>
        </message>
        <message>
            <source>EVEN</source>
            <comment>roulette_table.bmp</comment>
            <translation>PAIR</translation>
        </message>
        <message>
            <source>ODD</source>
            <comment>roulette_table.bmp</comment>
            <translation>IMPAIR</translation>
        </message>
        <message>
            <source>AMERICAN  •  DOUBLE ZERO</source>
            <comment>roulette_back.bmp</comment>
            <translation>AMERIKANISCH  •  DOPPELNULL</translation>
        </message>
        <message>
            <source>WAGER</source>
            <comment>slots_cabinet.bmp</comment>
            <translation>EINSATZ</translation>
        </message>
        <message>
            <source>PAYOFFS</source>
            <comment>slots_sign.bmp</comment>
            <translation>AUSZAHLUNGEN</translation>
        </message>
    </context>
</TS>
