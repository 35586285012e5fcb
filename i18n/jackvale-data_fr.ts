<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>help</name>
        <message>
            <location filename="../data/casino.html" line="3"/>
            <location filename="../data/casino.html" line="17"/>
            <source>Jackvale Help</source>
            <translation>Aide de Jackvale</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="18"/>
            <source>Jackvale is a casino with five tables: a slot machine, American roulette, baccarat, blackjack and a draw poker machine. All tables share one bankroll of 10000 dollars, which starts afresh every time the program starts, and one set of chips: white 10, red 25 and blue 50 dollars.</source>
            <translation>Jackvale est un casino à cinq tables : une machine à sous, la roulette américaine, le baccara, le blackjack et une machine de poker à tirage. Toutes les tables partagent un capital de 10 000 dollars, qui repart à zéro à chaque démarrage du programme, et un jeu de jetons : blanc 10, rouge 25 et bleu 50 dollars.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="22"/>
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="24"/>
            <source>&lt;a href=&quot;#betting&quot;&gt;Betting with chips&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#betting&quot;&gt;Miser avec les jetons&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="25"/>
            <source>&lt;a href=&quot;#slots&quot;&gt;The slot machine&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#slots&quot;&gt;La machine à sous&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="26"/>
            <source>&lt;a href=&quot;#roulette&quot;&gt;Roulette&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#roulette&quot;&gt;La roulette&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="27"/>
            <source>&lt;a href=&quot;#baccarat&quot;&gt;Baccarat&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#baccarat&quot;&gt;Le baccara&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="28"/>
            <source>&lt;a href=&quot;#blackjack&quot;&gt;Blackjack&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#blackjack&quot;&gt;Le blackjack&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="29"/>
            <source>&lt;a href=&quot;#poker&quot;&gt;Draw poker&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#poker&quot;&gt;Le poker à tirage&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="30"/>
            <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#menus&quot;&gt;Menus et touches&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="31"/>
            <source>&lt;a href=&quot;#options&quot;&gt;Game options, sounds and settings&lt;/a&gt;</source>
            <translation>&lt;a href=&quot;#options&quot;&gt;Options de jeu, sons et réglages&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="35"/>
            <source>Betting with chips</source>
            <translation>Miser avec les jetons</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="36"/>
            <source>The chip stacks and your bankroll stand at the bottom left of every table. There are three ways to bet:</source>
            <translation>Les piles de jetons et votre capital se trouvent en bas à gauche de chaque table. Il y a trois façons de miser :</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="39"/>
            <source>&lt;b&gt;Drag&lt;/b&gt; the top chip of a stack onto a wager area (the coin slot of the slot machine, a spot of the roulette layout, a wager area of the card tables). While you drag, the wager areas light up in green. A chip dropped anywhere else goes back to its stack.</source>
            <translation>&lt;b&gt;Faites glisser&lt;/b&gt; le jeton du dessus d’une pile sur une zone de mise (la fente à pièces de la machine à sous, une case du tapis de roulette, une zone de mise des tables de cartes). Pendant le glissement, les zones de mise s’allument en vert. Un jeton lâché ailleurs retourne sur sa pile.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="42"/>
            <source>&lt;b&gt;Double-click&lt;/b&gt; the top chip of a stack: it goes onto the wager area at once. At roulette a double-click repeats your last dragged bet with the value of that chip.</source>
            <translation>&lt;b&gt;Double-cliquez&lt;/b&gt; sur le jeton du dessus d’une pile : il va aussitôt sur la zone de mise. À la roulette, un double-clic répète votre dernière mise glissée avec la valeur de ce jeton.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="44"/>
            <source>&lt;b&gt;Type&lt;/b&gt; an amount: choose Bet from the Play menu or the Bet button of the control panel and enter the amount in dollars. An amount of 0, or no number at all, places no wager (&quot;No Wager Placed!&quot;). Roulette has no typed wager; its Play menu offers fixed 50-dollar bets instead.</source>
            <translation>&lt;b&gt;Tapez&lt;/b&gt; un montant : choisissez Miser dans le menu Jouer ou le bouton Miser du panneau de commande et saisissez le montant en dollars. Un montant de 0, ou aucun nombre, ne place aucune mise (« Aucune mise placée ! »). La roulette n’a pas de mise tapée ; son menu Jouer propose à la place des mises fixes de 50 dollars.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="48"/>
            <source>&lt;b&gt;Keys&lt;/b&gt;: Tab and Shift+Tab move a gold frame round the control panel's buttons, the chip stacks and the wager areas. Enter or the space bar on a chip stack picks that chip (it shows a gold ring), and on a wager area places it there; press again for another chip. At roulette the arrow keys move over every bet place of the layout (numbers, splits, streets, corners, lines and the outside bets) and Enter places the chip there; at draw poker the arrow keys move over the cards and the space bar holds or draws the card. After Deal the frame goes to what you play next: the first card at draw poker, Hit at blackjack. Esc takes the frame away again; while the frame is on none of the controls (as when the table opens), the space bar minimises the table window, and Tab brings the frame back.</source>
            <translation>&lt;b&gt;Touches&lt;/b&gt; : Tab et Maj+Tab déplacent un cadre doré sur les boutons du panneau de commande, les piles de jetons et les zones de mise. Entrée ou la barre d’espace sur une pile de jetons choisit ce jeton (il porte un anneau doré), et sur une zone de mise l’y place ; appuyez de nouveau pour un autre jeton. À la roulette, les flèches parcourent chaque emplacement de mise du tapis (numéros pleins, chevaux, transversales, carrés, sixains et chances simples) et Entrée y place le jeton ; au poker à tirage, les flèches parcourent les cartes et la barre d’espace garde ou change la carte. Après Distribuer, le cadre va là où vous jouez ensuite : sur la première carte au poker à tirage, sur Carte au blackjack. Échap retire le cadre ; tant que le cadre n’est sur aucune commande (comme à l’ouverture de la table), la barre d’espace réduit la fenêtre de la table, et Tab ramène le cadre.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="58"/>
            <source>&lt;b&gt;Clear and repeat.&lt;/b&gt; Clear Wager (Ctrl+Z) in the Play menu takes the chips you have placed but not yet played back into your bankroll. Repeat Wager (Ctrl+Y) places last game's wagers again, by the same rules as placing them by hand.</source>
            <translation>&lt;b&gt;Effacer et répéter.&lt;/b&gt; Effacer la mise (Ctrl+Z) dans le menu Jouer rend à votre capital les jetons placés mais pas encore joués. Répéter la mise (Ctrl+Y) replace les mises de la partie précédente, selon les mêmes règles que si vous les placiez à la main.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="61"/>
            <source>A wager leaves the bankroll when it is placed. Winnings, with the stake, come back when the game is settled. Nothing stops you from betting more than you have: the bankroll may go below zero. Double-click the bankroll figure to rebuild the chip stacks from your current bankroll; the stacks hold up to ten chips each.</source>
            <translation>Une mise quitte le capital dès qu’elle est placée. Les gains reviennent avec la mise quand la partie est réglée. Rien ne vous empêche de miser plus que vous n’avez : le capital peut passer sous zéro. Double-cliquez sur le montant du capital pour reconstituer les piles de jetons à partir de votre capital actuel ; chaque pile contient jusqu’à dix jetons.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="65"/>
            <source>&lt;b&gt;Automatic wager.&lt;/b&gt; In Game Options you can switch on an automatic wager of a fixed amount. After every game the slot machine, baccarat, blackjack and draw poker tables then place that amount for you (at baccarat on the areas you choose). At blackjack and draw poker, Auto Deal also deals the next hand at once.</source>
            <translation>&lt;b&gt;Mise automatique.&lt;/b&gt; Dans les Options de jeu, vous pouvez activer une mise automatique d’un montant fixe. Après chaque partie, la machine à sous, le baccara, le blackjack et le poker à tirage placent alors ce montant pour vous (au baccara sur les zones que vous choisissez). Au blackjack et au poker à tirage, Donne auto distribue aussi la main suivante aussitôt.</translation>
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
            <translation>&lt;a href=&quot;#contents&quot;&gt;Retour au sommaire&lt;/a&gt;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="72"/>
            <source>The slot machine</source>
            <translation>La machine à sous</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="73"/>
            <source>Put a wager into the coin slot, then pull the arm (click it), press Pull or choose Play, Pull (Ctrl+P). The three reels spin and stop; a winning line pays the wager times the multiplier below and the chips drop into the tray. A wager stays only for one pull.</source>
            <translation>Glissez une mise dans la fente à pièces, puis tirez le bras (cliquez dessus), appuyez sur Tirer ou choisissez Jouer, Tirer (Ctrl+P). Les trois rouleaux tournent et s’arrêtent ; une ligne gagnante paie la mise multipliée par le coefficient ci-dessous et les jetons tombent dans le bac. Une mise ne vaut que pour un tirage.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="77"/>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="77"/>
            <source>Middle</source>
            <translation>Milieu</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="77"/>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="77"/>
            <source>Pays (times the wager)</source>
            <translation>Paie (fois la mise)</translation>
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
            <translation>Cloche</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="81"/>
            <location filename="../data/casino.html" line="81"/>
            <location filename="../data/casino.html" line="81"/>
            <location filename="../data/casino.html" line="82"/>
            <location filename="../data/casino.html" line="82"/>
            <source>Plum</source>
            <translation>Prune</translation>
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
            <translation>Cerises</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="85"/>
            <source>Lemon</source>
            <translation>Citron</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="87"/>
            <source>any other</source>
            <translation>autre</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="89"/>
            <source>Every other line loses the wager. The chances of the winning lines out of 171 draws are: three bars 4.5, bells 6, plums 9, oranges 12, cherries with a lemon or a bell 25, two cherries 19. Click the small payoff picture on the cabinet, or press F11, to see the payoff table; F12 or a click on the table hides it.</source>
            <translation>Toute autre ligne perd la mise. Les chances des lignes gagnantes sur 171 tirages sont : trois bars 4,5, cloches 6, prunes 9, oranges 12, cerises avec un citron ou une cloche 25, deux cerises 19. Cliquez sur la petite image des gains sur la machine, ou appuyez sur F11, pour voir la table des gains ; F12 ou un clic sur la table la masque.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="96"/>
            <source>Roulette</source>
            <translation>La roulette</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="97"/>
            <source>The wheel has the numbers 1 to 36, a single zero (0) and a double zero (00). Drag chips onto the layout, then click the spin button on the table, press Spin or choose Play, Spin Wheel (Ctrl+S). The wheel turns for about fourteen seconds; the winning number is shown on the table, every winning bet is paid and the layout is cleared for the next spin. Bets that lose are gone.</source>
            <translation>Le cylindre porte les numéros 1 à 36, un zéro (0) et un double zéro (00). Faites glisser des jetons sur le tapis, puis cliquez sur le bouton de lancement de la table, appuyez sur Lancer ou choisissez Jouer, Lancer la roue (Ctrl+S). Le cylindre tourne environ quatorze secondes ; le numéro gagnant s’affiche sur la table, chaque mise gagnante est payée et le tapis est débarrassé pour le coup suivant. Les mises perdantes sont ramassées.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="101"/>
            <source>Where the chip lies decides the bet:</source>
            <translation>L’emplacement du jeton décide de la mise :</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="103"/>
            <source>fully on a number, 0 or 00: a &lt;b&gt;straight&lt;/b&gt; bet on it;</source>
            <translation>entièrement sur un numéro, 0 ou 00 : un &lt;b&gt;plein&lt;/b&gt; sur ce numéro ;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="104"/>
            <source>across the line between two numbers: a &lt;b&gt;split&lt;/b&gt; of both;</source>
            <translation>à cheval sur la ligne entre deux numéros : un &lt;b&gt;cheval&lt;/b&gt; sur les deux ;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="105"/>
            <source>on the crossing of four numbers: a &lt;b&gt;corner&lt;/b&gt; of all four;</source>
            <translation>au croisement de quatre numéros : un &lt;b&gt;carré&lt;/b&gt; sur les quatre ;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="106"/>
            <source>on the strip above a column of three numbers, or across the top edge of the top number: a &lt;b&gt;street&lt;/b&gt; of those three;</source>
            <translation>sur la bande au-dessus d’une rangée de trois numéros, ou à cheval sur le bord supérieur du numéro du haut : une &lt;b&gt;transversale pleine&lt;/b&gt; sur ces trois ;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="108"/>
            <source>on the line between two streets: a &lt;b&gt;six-line&lt;/b&gt; of both;</source>
            <translation>sur la ligne entre deux transversales : un &lt;b&gt;sixain&lt;/b&gt; (transversale simple) sur les deux ;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="109"/>
            <source>above the double zero, or across the left edge of 3: the &lt;b&gt;five-number&lt;/b&gt; bet (0, 00, 1, 2, 3);</source>
            <translation>au-dessus du double zéro, ou à cheval sur le bord gauche du 3 : la &lt;b&gt;mise à cinq numéros&lt;/b&gt; (0, 00, 1, 2, 3) ;</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="111"/>
            <source>anywhere on a column, dozen, low, high, even, odd, red or black box: a bet on that box.</source>
            <translation>n’importe où sur une case colonne, douzaine, manque, passe, pair, impair, rouge ou noir : une mise sur cette case.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="113"/>
            <source>A chip that lies where no bet is possible goes back to its stack. The Play menu's &quot;Bet - $50&quot; offers fixed 50-dollar bets on every number and box (Ctrl+L low, Ctrl+E even, Ctrl+R red, Ctrl+B black, Ctrl+O odd, Ctrl+H high, Ctrl+F five-number).</source>
            <translation>Un jeton posé là où aucune mise n’est possible retourne sur sa pile. « Miser - $50 » dans le menu Jouer propose des mises fixes de 50 dollars sur chaque numéro et chaque case (Ctrl+L manque, Ctrl+E pair, Ctrl+R rouge, Ctrl+B noir, Ctrl+O impair, Ctrl+H passe, Ctrl+F cinq numéros).</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="117"/>
            <source>Bet</source>
            <translation>Mise</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="117"/>
            <source>Covers</source>
            <translation>Couvre</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="117"/>
            <location filename="../data/casino.html" line="158"/>
            <location filename="../data/casino.html" line="189"/>
            <source>Pays</source>
            <translation>Paie</translation>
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
            <translation>un numéro, 0 ou 00</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="118"/>
            <source>35 to 1</source>
            <translation>35 pour 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="119"/>
            <source>Split</source>
            <translation>Cheval</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="119"/>
            <source>two numbers side by side</source>
            <translation>deux numéros voisins</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="119"/>
            <source>17 to 1</source>
            <translation>17 pour 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="120"/>
            <source>Street</source>
            <translation>Transversale pleine</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="120"/>
            <source>three numbers</source>
            <translation>trois numéros</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="120"/>
            <source>11 to 1</source>
            <translation>11 pour 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="121"/>
            <source>Corner</source>
            <translation>Carré</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="121"/>
            <source>four numbers</source>
            <translation>quatre numéros</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="121"/>
            <source>8 to 1</source>
            <translation>8 pour 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="122"/>
            <source>Five-number</source>
            <translation>Cinq numéros</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="122"/>
            <source>6 to 1</source>
            <translation>6 pour 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="123"/>
            <source>Six-line</source>
            <translation>Sixain</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="123"/>
            <source>six numbers, two streets</source>
            <translation>six numéros, deux transversales</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="123"/>
            <source>5 to 1</source>
            <translation>5 pour 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="124"/>
            <source>Column</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="124"/>
            <source>twelve numbers of one row of the layout</source>
            <translation>douze numéros d’une rangée du tapis</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="124"/>
            <location filename="../data/casino.html" line="125"/>
            <source>2 to 1</source>
            <translation>2 pour 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="125"/>
            <source>Dozen</source>
            <translation>Douzaine</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="125"/>
            <source>1-12, 13-24 or 25-36</source>
            <translation>1–12, 13–24 ou 25–36</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="126"/>
            <source>Low, high</source>
            <translation>Manque, passe</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="126"/>
            <location filename="../data/casino.html" line="127"/>
            <location filename="../data/casino.html" line="128"/>
            <location filename="../data/casino.html" line="159"/>
            <location filename="../data/casino.html" line="191"/>
            <source>1 to 1</source>
            <translation>1 pour 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="127"/>
            <source>Even, odd</source>
            <translation>Pair, impair</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="127"/>
            <source>the even or the odd numbers</source>
            <translation>les numéros pairs ou impairs</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="128"/>
            <source>Red, black</source>
            <translation>Rouge, noir</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="128"/>
            <source>the red or the black numbers</source>
            <translation>les numéros rouges ou noirs</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="130"/>
            <source>A winning bet returns its stake as well. Only the straight bets on 0 and 00 and the five-number bet win on 0 or 00. The red numbers are 1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34 and 36; the others from 1 to 36 are black. F11 shows the payoffs, F12 hides them.</source>
            <translation>Une mise gagnante rend aussi sa mise. Seuls les pleins sur 0 et 00 et la mise à cinq numéros gagnent sur 0 ou 00. Les numéros rouges sont 1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34 et 36 ; les autres de 1 à 36 sont noirs. F11 affiche les gains, F12 les masque.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="137"/>
            <source>Baccarat</source>
            <translation>Le baccara</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="138"/>
            <source>Bet on the PLAYER, the BANKER or a TIE (drag chips onto the areas, or use Bet Player, Bet Banker, Bet Tie), then deal: click the shoe, press Deal or choose Play, Deal (Ctrl+D). Every coup is dealt from a full deck.</source>
            <translation>Misez sur le JOUEUR, la BANQUE ou l’ÉGALITÉ (faites glisser des jetons sur les zones, ou utilisez Sur le Joueur, Sur la Banque, Sur l’Égalité), puis distribuez : cliquez sur le sabot, appuyez sur Distribuer ou choisissez Jouer, Distribuer (Ctrl+D). Chaque coup est distribué à partir d’un jeu complet.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="141"/>
            <source>&lt;b&gt;Counting.&lt;/b&gt; Aces count 1, tens and picture cards 0, the other cards their face value. A hand counts only the last digit of its total: 7 and 8 make 5.</source>
            <translation>&lt;b&gt;Le compte.&lt;/b&gt; Les as valent 1, les dix et les figures 0, les autres cartes leur valeur. Une main ne compte que le dernier chiffre de son total : 7 et 8 font 5.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="143"/>
            <source>&lt;b&gt;Drawing rules.&lt;/b&gt; The player and the banker each get two cards. If either hand has 8 or 9 (a natural), nobody draws. Otherwise the player draws a third card on 0 to 5 and stands on 6 or 7. If the player stood, the banker draws on 0 to 5 and stands on 6 or 7. If the player drew, the banker follows this table (the player's third card: ace 1, tens and pictures 10):</source>
            <translation>&lt;b&gt;Règles de tirage.&lt;/b&gt; Le joueur et la banque reçoivent chacun deux cartes. Si l’une des mains a 8 ou 9 (un naturel), personne ne tire. Sinon le joueur tire une troisième carte de 0 à 5 et reste à 6 ou 7. Si le joueur est resté, la banque tire de 0 à 5 et reste à 6 ou 7. Si le joueur a tiré, la banque suit ce tableau (la troisième carte du joueur : as 1, dix et figures 10) :</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="148"/>
            <source>Banker has</source>
            <translation>La banque a</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="148"/>
            <source>Banker draws when the player's third card is</source>
            <translation>La banque tire quand la troisième carte du joueur est</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="149"/>
            <source>anything</source>
            <translation>n’importe laquelle</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="150"/>
            <source>anything but 8</source>
            <translation>tout sauf 8</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="151"/>
            <source>2 to 7</source>
            <translation>2 à 7</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="152"/>
            <source>4 to 7</source>
            <translation>4 à 7</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="153"/>
            <source>6 or 7</source>
            <translation>6 ou 7</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="154"/>
            <source>never</source>
            <translation>jamais</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="156"/>
            <source>&lt;b&gt;Payments.&lt;/b&gt; The higher total wins.</source>
            <translation>&lt;b&gt;Paiements.&lt;/b&gt; Le total le plus élevé gagne.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="158"/>
            <source>Wager</source>
            <translation>Mise</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="159"/>
            <source>Player</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="160"/>
            <source>Banker</source>
            <translation>Banque</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="160"/>
            <source>0.95 to 1 (95 cents a dollar)</source>
            <translation>0,95 pour 1 (95 cents par dollar)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="161"/>
            <source>Tie</source>
            <translation>Égalité</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="161"/>
            <source>9 to 1</source>
            <translation>9 pour 1</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="163"/>
            <source>The stake of a winning wager comes back with its winnings. On a tie, the Player and Banker wagers are lost. The Window menu shows the drawing rules as charts: F7 the player's rule, F8 the banker's rule when the player stood, F9 when the player drew; Shift+F12 hides the chart.</source>
            <translation>La mise gagnante revient avec ses gains. En cas d’égalité, les mises sur le joueur et la banque sont perdues. Le menu Fenêtre montre les règles de tirage en tableaux : F7 la règle du joueur, F8 la règle de la banque quand le joueur est resté, F9 quand il a tiré ; Maj+F12 masque le tableau.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="169"/>
            <source>Blackjack</source>
            <translation>Le blackjack</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="170"/>
            <source>Place a wager, then deal (click the shoe, press Deal or Ctrl+D). You and the dealer get two cards each; one of the dealer's cards lies face down. Cards count their face value, tens and picture cards 10, and an ace 1 or 11. Try to come closer to 21 than the dealer without going over.</source>
            <translation>Placez une mise, puis distribuez (cliquez sur le sabot, appuyez sur Distribuer ou Ctrl+D). Vous et le croupier recevez deux cartes chacun ; l’une des cartes du croupier est face cachée. Les cartes valent leur valeur, les dix et les figures 10, et un as 1 ou 11. Essayez d’approcher 21 de plus près que le croupier, sans le dépasser.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="175"/>
            <source>&lt;b&gt;Hit&lt;/b&gt; (Ctrl+H, or a left click on your last card): take another card. Over 21 you bust and lose the wager at once.</source>
            <translation>&lt;b&gt;Carte&lt;/b&gt; (Ctrl+H, ou un clic gauche sur votre dernière carte) : prendre une carte de plus. Au-delà de 21, vous sautez et perdez aussitôt la mise.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="177"/>
            <source>&lt;b&gt;Stand&lt;/b&gt; (Ctrl+S, or a right click on your last card): take no more cards.</source>
            <translation>&lt;b&gt;Rester&lt;/b&gt; (Ctrl+S, ou un clic droit sur votre dernière carte) : ne plus prendre de carte.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="178"/>
            <source>&lt;b&gt;Double Down&lt;/b&gt; (Ctrl+O): double the wager on your first two cards (also on each split hand) and take exactly one more card.</source>
            <translation>&lt;b&gt;Doubler&lt;/b&gt; (Ctrl+O) : doubler la mise sur vos deux premières cartes (aussi sur chaque main séparée) et prendre exactement une carte de plus.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="180"/>
            <source>&lt;b&gt;Split&lt;/b&gt; (Ctrl+T): with a pair of the same rank (two kings, not a king and a queen), split it into two hands, each with the same wager. Hand one is played first, then hand two. You can split once a deal.</source>
            <translation>&lt;b&gt;Séparer&lt;/b&gt; (Ctrl+T) : avec une paire de même rang (deux rois, pas un roi et une dame), la séparer en deux mains, chacune avec la même mise. La première main se joue d’abord, puis la seconde. Vous pouvez séparer une fois par donne.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="183"/>
            <source>&lt;b&gt;Insurance&lt;/b&gt;: when the dealer shows an ace you are asked whether you want insurance. It costs half your wager. If the dealer has blackjack, you get twice the insurance back (what it cost and as much again); otherwise it is lost. Your wager itself is settled as usual.</source>
            <translation>&lt;b&gt;Assurance&lt;/b&gt; : quand le croupier montre un as, on vous demande si vous voulez vous assurer. L’assurance coûte la moitié de votre mise. Si le croupier a un blackjack, vous recevez deux fois l’assurance (ce qu’elle a coûté et autant en plus) ; sinon elle est perdue. Votre mise elle-même est réglée comme d’habitude.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="187"/>
            <source>&lt;b&gt;The dealer&lt;/b&gt; draws to 17 and stands on every 17, soft 17 (an ace counted 11) included.</source>
            <translation>&lt;b&gt;Le croupier&lt;/b&gt; tire jusqu’à 17 et reste sur tout 17, 17 souple (un as compté 11) compris.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="189"/>
            <source>Result</source>
            <translation>Résultat</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="190"/>
            <source>A win with 21</source>
            <translation>Un gain avec 21</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="190"/>
            <source>1.5 to 1 (with any number of cards)</source>
            <translation>1,5 pour 1 (avec n’importe quel nombre de cartes)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="191"/>
            <source>Any other win</source>
            <translation>Tout autre gain</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="192"/>
            <source>Push (equal totals)</source>
            <translation>Égalité (totaux égaux)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="192"/>
            <source>the wager comes back</source>
            <translation>la mise est rendue</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="193"/>
            <source>Dealer busts</source>
            <translation>Le croupier saute</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="193"/>
            <source>every hand still in play wins</source>
            <translation>chaque main encore en jeu gagne</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="195"/>
            <source>A two-card 21 has no special rank: against a dealer's 21 it is a push. F5 to F9 show strategy charts (hit or stand on hard and soft hands, splitting pairs, doubling down on hard and soft hands); F12 hides them.</source>
            <translation>Un 21 en deux cartes n’a pas de rang particulier : contre un 21 du croupier, c’est une égalité. F5 à F9 affichent les tableaux de stratégie (carte ou rester sur mains dures et souples, séparer les paires, doubler sur mains dures et souples) ; F12 les masque.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="201"/>
            <source>Draw poker</source>
            <translation>Le poker à tirage</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="202"/>
            <source>Place a wager and deal (Ctrl+D or a click on the shoe). You get five cards. Click the cards you want to throw away, or their Hold/Draw buttons, or press F2 to F6 for the first to the fifth card: a card marked Draw shows its back. Then draw (Ctrl+W or a click on the shoe): the marked cards are replaced once, and the final hand is paid by this table, per dollar wagered (stake included):</source>
            <translation>Placez une mise et distribuez (Ctrl+D ou un clic sur le sabot). Vous recevez cinq cartes. Cliquez sur les cartes que vous voulez jeter, ou sur leurs boutons Garder/Tirer, ou appuyez sur F2 à F6 pour la première à la cinquième carte : une carte marquée Tirer montre son dos. Puis tirez (Ctrl+W ou un clic sur le sabot) : les cartes marquées sont remplacées une fois, et la main finale est payée selon ce tableau, par dollar misé (mise comprise) :</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="207"/>
            <source>Hand</source>
            <translation>Main</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="207"/>
            <source>Pays per dollar</source>
            <translation>Paie par dollar</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="208"/>
            <source>Royal Flush (10, J, Q, K, A of one suit)</source>
            <translation>Quinte flush royale (10, V, D, R, A d’une même couleur)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="209"/>
            <source>Straight Flush</source>
            <translation>Quinte flush</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="210"/>
            <source>Four Of A Kind</source>
            <translation>Carré</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="211"/>
            <source>Full House</source>
            <translation>Full</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="212"/>
            <source>Flush</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="214"/>
            <source>Three Of A Kind</source>
            <translation>Brelan</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="215"/>
            <source>Two Pair</source>
            <translation>Double paire</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="216"/>
            <source>Jacks Or Better (a pair of jacks, queens, kings or aces)</source>
            <translation>Valets ou mieux (une paire de valets, de dames, de rois ou d’as)</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="218"/>
            <source>Any other hand loses the wager. An ace counts high (10 to ace) or low (ace to 5) in a straight, but a straight does not go round the corner (king, ace, 2, 3, 4 is none). F11 shows the payoff table, F12 hides it.</source>
            <translation>Toute autre main perd la mise. Un as compte haut (10 à l’as) ou bas (as à 5) dans une quinte, mais une quinte ne fait pas le tour (roi, as, 2, 3, 4 n’en est pas une). F11 affiche la table des gains, F12 la masque.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="224"/>
            <source>Menus and keys</source>
            <translation>Menus et touches</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="226"/>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="226"/>
            <source>What it holds</source>
            <translation>Contenu</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="227"/>
            <source>Game</source>
            <translation>Partie</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="227"/>
            <source>New (Ctrl+N): a new game with a bankroll of 10000 and full stacks; the other tables, to move there with your bankroll; Exit.</source>
            <translation>Nouveau (Ctrl+N) : une nouvelle partie avec un capital de 10 000 et des piles pleines ; les autres tables, pour y passer avec votre capital ; Quitter.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="229"/>
            <source>Play</source>
            <translation>Jouer</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="229"/>
            <source>Bet and the table's own plays (Pull, Spin Wheel, Deal, Hit, Stand, Split, Double Down, Draw), with the keys given above.</source>
            <translation>Miser et les coups propres à la table (Tirer à la machine à sous, Lancer la roue, Distribuer, Carte, Rester, Séparer, Doubler, Tirer au poker à tirage), avec les touches indiquées plus haut.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="231"/>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="231"/>
            <source>Game Options; Control Panel, to show or hide the movable panel of buttons; Sounds, to switch the sounds on or off; at the card tables Cardbacks, to choose the back of the cards.</source>
            <translation>Options de jeu ; Panneau de commande, pour afficher ou masquer le panneau de boutons mobile ; Sons, pour activer ou couper les sons ; aux tables de cartes Dos des cartes, pour choisir le dos des cartes.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="234"/>
            <source>View</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="234"/>
            <source>The size of the table: 100 %, 150 % or 200 %, or Larger (Ctrl++) and Smaller (Ctrl+-); the size is kept for the next start and can be changed between games.</source>
            <translation>La taille de la table : 100 %, 150 % ou 200 %, ou Plus grand (Ctrl++) et Plus petit (Ctrl+-) ; la taille est conservée pour le démarrage suivant et peut être changée entre deux parties.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="236"/>
            <source>Window</source>
            <translation>Fenêtre</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="236"/>
            <source>The payoff tables and charts of the table, and Hide; Statistics, the rounds played at every table.</source>
            <translation>Les tables des gains et les tableaux de la table, et Masquer ; Statistiques, les tours joués à chaque table.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="238"/>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="238"/>
            <source>Help (F1), this help; About Jackvale.</source>
            <translation>Aide (F1), cette aide ; À propos de Jackvale.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="240"/>
            <source>The control panel can be dragged anywhere on the table. The space bar minimises the table window while the gold frame is on none of the controls. Every control tells a screen reader what it shows, and a screen reader reads each message as it appears. Messages appear in a small grey window over the table; it goes away after three seconds or when you click it. With sounds off, the game waits until the message has gone.</source>
            <translation>Le panneau de commande peut être déplacé n’importe où sur la table. La barre d’espace réduit la fenêtre de la table tant que le cadre doré n’est sur aucune commande. Chaque commande indique à un lecteur d’écran ce qu’elle affiche, et un lecteur d’écran lit chaque message dès qu’il apparaît. Les messages apparaissent dans une petite fenêtre grise au-dessus de la table ; elle disparaît au bout de trois secondes ou quand vous cliquez dessus. Sons coupés, le jeu attend que le message ait disparu.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="247"/>
            <source>Game options, sounds and settings</source>
            <translation>Options de jeu, sons et réglages</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="248"/>
            <source>Game Options sets the automatic wager and its amount, Auto Deal (blackjack and draw poker), the baccarat areas for the automatic wager, Card Scoring (the totals shown at the card tables) and the Hold/Draw buttons of draw poker. Sounds are available when the computer has a sound device.</source>
            <translation>Les Options de jeu règlent la mise automatique et son montant, Donne auto (blackjack et poker à tirage), les zones du baccara pour la mise automatique, Afficher les points (les totaux affichés aux tables de cartes) et les boutons Garder/Tirer du poker à tirage. Les sons sont disponibles quand l’ordinateur a un périphérique audio.</translation>
        </message>
        <message>
            <location filename="../data/casino.html" line="251"/>
            <source>Jackvale keeps its settings and the table you left last in the file jkv.INI of its data directory; the next start opens that table again. Starting the program with a table's name (form10 slot machine, form50 roulette, form40 baccarat, form1 blackjack, form30 draw poker) opens that table at once.</source>
            <translation>Jackvale conserve ses réglages et la dernière table quittée dans le fichier jkv.INI de son dossier de données ; le démarrage suivant rouvre cette table. Lancé avec le nom d’une table (form10 machine à sous, form50 roulette, form40 baccara, form1 blackjack, form30 poker à tirage), le programme ouvre aussitôt cette table.</translation>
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
            <translation>Jouer à la machine à sous, à la roulette, au baccara, au blackjack et au poker à tirage avec un seul capital</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="10"/>
            <source>casino;slots;roulette;baccarat;blackjack;poker;cards;</source>
            <comment>Desktop Entry: Keywords (search words, each followed by a semicolon)</comment>
            <translation>casino;machine à sous;roulette;baccara;blackjack;poker;cartes;jeu d’argent;</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.desktop" line="15"/>
            <source>Slot Machine</source>
            <comment>Desktop Action slots: Name</comment>
            <translation>Machine à sous</translation>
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
            <translation>Baccara</translation>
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
            <translation>Poker à tirage</translation>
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
            <translation>Un casino à cinq tables pour un seul joueur</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="11"/>
            <source>Jackvale is a desktop casino for one player. Five tables share one bankroll of 10,000 dollars: a three-reel slot machine, American roulette, baccarat, blackjack and five-card draw poker.</source>
            <translation>Jackvale est un casino de bureau pour un seul joueur. Cinq tables partagent un capital de 10 000 dollars : une machine à sous à trois rouleaux, la roulette américaine, le baccara, le blackjack et le poker à tirage à cinq cartes.</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="16"/>
            <source>Every table bets the same way: drag a chip onto the felt, double-click a chip or type an amount. Each result is announced in a message window with a sound cue, and the help file explains the rules of every table.</source>
            <translation>Chaque table se mise de la même façon : faire glisser un jeton sur le tapis, double-cliquer sur un jeton ou taper un montant. Chaque résultat est annoncé dans une fenêtre de message avec un son, et le fichier d’aide explique les règles de chaque table.</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="33"/>
            <source>The slot machine</source>
            <translation>La machine à sous</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="37"/>
            <source>American roulette</source>
            <translation>La roulette américaine</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="41"/>
            <source>Baccarat</source>
            <translation>Le baccara</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="45"/>
            <source>Blackjack</source>
            <translation>Le blackjack</translation>
        </message>
        <message>
            <location filename="../data/org.jackvale.Jackvale.metainfo.xml" line="49"/>
            <source>Draw poker</source>
            <translation>Le poker à tirage</translation>
        </message>
    </context>
    <context>
        <name>cues</name>
        <message>
            <source>Three bars!</source>
            <comment>slot1</comment>
            <translation>Trois bars !</translation>
        </message>
        <message>
            <source>Three bells!</source>
            <comment>slot2</comment>
            <translation>Trois cloches !</translation>
        </message>
        <message>
            <source>Two bells and a bar!</source>
            <comment>slot3</comment>
            <translation>Deux cloches et un bar !</translation>
        </message>
        <message>
            <source>Three plums!</source>
            <comment>slot4</comment>
            <translation>Trois prunes !</translation>
        </message>
        <message>
            <source>Two plums and a bar!</source>
            <comment>slot5</comment>
            <translation>Deux prunes et un bar !</translation>
        </message>
        <message>
            <source>Three oranges!</source>
            <comment>slot6</comment>
            <translation>Trois oranges !</translation>
        </message>
        <message>
            <source>Two oranges and a bar!</source>
            <comment>slot7</comment>
            <translation>Deux oranges et un bar !</translation>
        </message>
        <message>
            <source>Two cherries and a lemon.</source>
            <comment>slot8</comment>
            <translation>Deux cerises et un citron.</translation>
        </message>
        <message>
            <source>Two cherries and a bell.</source>
            <comment>slot9</comment>
            <translation>Deux cerises et une cloche.</translation>
        </message>
        <message>
            <source>Two cherries.</source>
            <comment>slot10</comment>
            <translation>Deux cerises.</translation>
        </message>
        <message>
            <source>one, red!</source>
            <comment>1roul</comment>
            <translation>Un, rouge !</translation>
        </message>
        <message>
            <source>two, black!</source>
            <comment>2roul</comment>
            <translation>Deux, noir !</translation>
        </message>
        <message>
            <source>three, red!</source>
            <comment>3roul</comment>
            <translation>Trois, rouge !</translation>
        </message>
        <message>
            <source>four, black!</source>
            <comment>4roul</comment>
            <translation>Quatre, noir !</translation>
        </message>
        <message>
            <source>five, red!</source>
            <comment>5roul</comment>
            <translation>Cinq, rouge !</translation>
        </message>
        <message>
            <source>six, black!</source>
            <comment>6roul</comment>
            <translation>Six, noir !</translation>
        </message>
        <message>
            <source>seven, red!</source>
            <comment>7roul</comment>
            <translation>Sept, rouge !</translation>
        </message>
        <message>
            <source>eight, black!</source>
            <comment>8roul</comment>
            <translation>Huit, noir !</translation>
        </message>
        <message>
            <source>nine, red!</source>
            <comment>9roul</comment>
            <translation>Neuf, rouge !</translation>
        </message>
        <message>
            <source>ten, black!</source>
            <comment>10roul</comment>
            <translation>Dix, noir !</translation>
        </message>
        <message>
            <source>eleven, black!</source>
            <comment>11roul</comment>
            <translation>Onze, noir !</translation>
        </message>
        <message>
            <source>twelve, red!</source>
            <comment>12roul</comment>
            <translation>Douze, rouge !</translation>
        </message>
        <message>
            <source>thirteen, black!</source>
            <comment>13roul</comment>
            <translation>Treize, noir !</translation>
        </message>
        <message>
            <source>fourteen, red!</source>
            <comment>14roul</comment>
            <translation>Quatorze, rouge !</translation>
        </message>
        <message>
            <source>fifteen, black!</source>
            <comment>15roul</comment>
            <translation>Quinze, noir !</translation>
        </message>
        <message>
            <source>sixteen, red!</source>
            <comment>16roul</comment>
            <translation>Seize, rouge !</translation>
        </message>
        <message>
            <source>seventeen, black!</source>
            <comment>17roul</comment>
            <translation>Dix-sept, noir !</translation>
        </message>
        <message>
            <source>eighteen, red!</source>
            <comment>18roul</comment>
            <translation>Dix-huit, rouge !</translation>
        </message>
        <message>
            <source>nineteen, red!</source>
            <comment>19roul</comment>
            <translation>Dix-neuf, rouge !</translation>
        </message>
        <message>
            <source>twenty, black!</source>
            <comment>20roul</comment>
            <translation>Vingt, noir !</translation>
        </message>
        <message>
            <source>twenty-one, red!</source>
            <comment>21roul</comment>
            <translation>Vingt et un, rouge !</translation>
        </message>
        <message>
            <source>twenty-two, black!</source>
            <comment>22roul</comment>
            <translation>Vingt-deux, noir !</translation>
        </message>
        <message>
            <source>twenty-three, red!</source>
            <comment>23roul</comment>
            <translation>Vingt-trois, rouge !</translation>
        </message>
        <message>
            <source>twenty-four, black!</source>
            <comment>24roul</comment>
            <translation>Vingt-quatre, noir !</translation>
        </message>
        <message>
            <source>twenty-five, red!</source>
            <comment>25roul</comment>
            <translation>Vingt-cinq, rouge !</translation>
        </message>
        <message>
            <source>twenty-six, black!</source>
            <comment>26roul</comment>
            <translation>Vingt-six, noir !</translation>
        </message>
        <message>
            <source>twenty-seven, red!</source>
            <comment>27roul</comment>
            <translation>Vingt-sept, rouge !</translation>
        </message>
        <message>
            <source>twenty-eight, black!</source>
            <comment>28roul</comment>
            <translation>Vingt-huit, noir !</translation>
        </message>
        <message>
            <source>twenty-nine, black!</source>
            <comment>29roul</comment>
            <translation>Vingt-neuf, noir !</translation>
        </message>
        <message>
            <source>thirty, red!</source>
            <comment>30roul</comment>
            <translation>Trente, rouge !</translation>
        </message>
        <message>
            <source>thirty-one, black!</source>
            <comment>31roul</comment>
            <translation>Trente et un, noir !</translation>
        </message>
        <message>
            <source>thirty-two, red!</source>
            <comment>32roul</comment>
            <translation>Trente-deux, rouge !</translation>
        </message>
        <message>
            <source>thirty-three, black!</source>
            <comment>33roul</comment>
            <translation>Trente-trois, noir !</translation>
        </message>
        <message>
            <source>thirty-four, red!</source>
            <comment>34roul</comment>
            <translation>Trente-quatre, rouge !</translation>
        </message>
        <message>
            <source>thirty-five, black!</source>
            <comment>35roul</comment>
            <translation>Trente-cinq, noir !</translation>
        </message>
        <message>
            <source>thirty-six, red!</source>
            <comment>36roul</comment>
            <translation>Trente-six, rouge !</translation>
        </message>
        <message>
            <source>Zero!</source>
            <comment>37roul</comment>
            <translation>Zéro !</translation>
        </message>
        <message>
            <source>Double zero!</source>
            <comment>38roul</comment>
            <translation>Double zéro !</translation>
        </message>
        <message>
            <source>A tie!</source>
            <comment>bac1</comment>
            <translation>Égalité !</translation>
        </message>
        <message>
            <source>Banker wins, with a natural!</source>
            <comment>bac2</comment>
            <translation>La banque gagne, avec un naturel !</translation>
        </message>
        <message>
            <source>Banker wins.</source>
            <comment>bac3</comment>
            <translation>La banque gagne.</translation>
        </message>
        <message>
            <source>Player wins, with a natural!</source>
            <comment>bac4</comment>
            <translation>Le joueur gagne, avec un naturel !</translation>
        </message>
        <message>
            <source>Player wins.</source>
            <comment>bac5</comment>
            <translation>Le joueur gagne.</translation>
        </message>
        <message>
            <source>You win!</source>
            <comment>bj1</comment>
            <translation>Vous gagnez !</translation>
        </message>
        <message>
            <source>Twenty-one! You win!</source>
            <comment>bj2</comment>
            <translation>Vingt et un ! Vous gagnez !</translation>
        </message>
        <message>
            <source>Busted!</source>
            <comment>bj3</comment>
            <translation>Sauté !</translation>
        </message>
        <message>
            <source>Twenty-one!</source>
            <comment>bj4</comment>
            <translation>Vingt et un !</translation>
        </message>
        <message>
            <source>Dealer blackjack. Insurance pays.</source>
            <comment>bj5</comment>
            <translation>Blackjack du croupier. L’assurance paie.</translation>
        </message>
        <message>
            <source>No blackjack. Insurance loses.</source>
            <comment>bj6</comment>
            <translation>Pas de blackjack. L’assurance perd.</translation>
        </message>
        <message>
            <source>Dealer stands.</source>
            <comment>bj7</comment>
            <translation>Le croupier reste.</translation>
        </message>
        <message>
            <source>Dealer busts!</source>
            <comment>bj8</comment>
            <translation>Le croupier saute !</translation>
        </message>
        <message>
            <source>Dealer has twenty-one.</source>
            <comment>bj9</comment>
            <translation>Le croupier a vingt et un.</translation>
        </message>
        <message>
            <source>Hand loses.</source>
            <comment>bj10</comment>
            <translation>La main perd.</translation>
        </message>
        <message>
            <source>Push.</source>
            <comment>bj11</comment>
            <translation>Égalité.</translation>
        </message>
        <message>
            <source>Insurance?</source>
            <comment>bj12</comment>
            <translation>Assurance ?</translation>
        </message>
        <message>
            <source>Royal flush!</source>
            <comment>poke2</comment>
            <translation>Quinte flush royale !</translation>
        </message>
        <message>
            <source>Straight flush!</source>
            <comment>poke3</comment>
            <translation>Quinte flush !</translation>
        </message>
        <message>
            <source>Four of a kind!</source>
            <comment>poke4</comment>
            <translation>Carré !</translation>
        </message>
        <message>
            <source>Full house!</source>
            <comment>poke5</comment>
            <translation>Full !</translation>
        </message>
        <message>
            <source>Flush!</source>
            <comment>poke6</comment>
            <translation>Couleur !</translation>
        </message>
        <message>
            <source>Straight!</source>
            <comment>poke7</comment>
            <translation>Quinte !</translation>
        </message>
        <message>
            <source>Three of a kind!</source>
            <comment>poke8</comment>
            <translation>Brelan !</translation>
        </message>
        <message>
            <source>Two pair!</source>
            <comment>poke9</comment>
            <translation>Double paire !</translation>
        </message>
        <message>
            <source>Jacks or better!</source>
            <comment>poke10</comment>
            <translation>Valets ou mieux !</translation>
        </message>
    </context>
    <context>
        <name>felt</name>
        <message>
            <source>PLAYER</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>JOUEUR</translation>
        </message>
        <message>
            <source>BANKER</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>BANQUE</translation>
        </message>
        <message>
            <source>TIE</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>ÉGALITÉ</translation>
        </message>
        <message>
            <source>PAYS 1 TO 1</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>PAYE 1 POUR 1</translation>
        </message>
        <message>
            <source>PAYS 19 TO 20</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>PAYE 19 POUR 20</translation>
        </message>
        <message>
            <source>PAYS 9 TO 1</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>PAYE 9 POUR 1</translation>
        </message>
        <message>
            <source>Player draws on 0 - 5,</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>Le joueur tire à 0 - 5,</translation>
        </message>
        <message>
            <source>stands on 6 - 7</source>
            <comment>baccarat_felt.bmp</comment>
            <translation>reste à 6 - 7</translation>
        </message>
        <message>
            <source>ANY WINNING 21 PAYS 3 TO 2</source>
            <comment>blackjack_felt.bmp</comment>
            <translation>TOUT 21 GAGNANT PAYE 3 POUR 2</translation>
        </message>
        <message>
            <source>INSURANCE PAYS 1 TO 1</source>
            <comment>blackjack_felt.bmp</comment>
            <translation>L'ASSURANCE PAYE 1 POUR 1</translation>
        </message>
        <message>
            <source>DEALER STANDS ON ALL 17s</source>
            <comment>blackjack_felt.bmp</comment>
            <translation>LE CROUPIER RESTE SUR TOUS LES 17</translation>
        </message>
        <message>
            <source>SPLIT</source>
            <comment>blackjack_felt.bmp</comment>
            <translation>SÉPARER</translation>
        </message>
        <message>
            <source>ROYAL FLUSH</source>
            <comment>poker_felt.bmp</comment>
            <translation>QUINTE FLUSH ROYALE</translation>
        </message>
        <message>
            <source>STRAIGHT FLUSH</source>
            <comment>poker_felt.bmp</comment>
            <translation>QUINTE FLUSH</translation>
        </message>
        <message>
            <source>FOUR OF A KIND</source>
            <comment>poker_felt.bmp</comment>
            <translation>CARRÉ</translation>
        </message>
        <message>
            <source>FULL HOUSE</source>
            <comment>poker_felt.bmp</comment>
            <translation>FULL</translation>
        </message>
        <message>
            <source>FLUSH</source>
            <comment>poker_felt.bmp</comment>
            <translation>COULEUR</translation>
        </message>
        <message>
            <source>STRAIGHT</source>
            <comment>poker_felt.bmp</comment>
            <translation>QUINTE</translation>
        </message>
        <message>
            <source>THREE OF A KIND</source>
            <comment>poker_felt.bmp</comment>
            <translation>BRELAN</translation>
        </message>
        <message>
            <source>TWO PAIR</source>
            <comment>poker_felt.bmp</comment>
            <translation>DOUBLE PAIRE</translation>
        </message>
        <message>
            <source>JACKS OR BETTER</source>
            <comment>poker_felt.bmp</comment>
            <translation>VALETS OU MIEUX</translation>
        </message>
        <message>
            <source>%1 FOR 1</source>
            <comment>poker_felt.bmp</comment>
            <translation>%1 POUR 1</translation>
        </message>
        <message>
            <source>2 to 1</source>
            <comment>roulette_table.bmp</comment>
            <translation>2 contre 1</translation>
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
            <translation>AMÉRICAINE  •  DOUBLE ZÉRO</translation>
        </message>
        <message>
            <source>WAGER</source>
            <comment>slots_cabinet.bmp</comment>
            <translation>MISE</translation>
        </message>
        <message>
            <source>PAYOFFS</source>
            <comment>slots_sign.bmp</comment>
            <translation>GAINS</translation>
        </message>
    </context>
</TS>
