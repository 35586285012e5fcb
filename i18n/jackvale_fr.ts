<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Jackvale 1.0 - the casino game. Copyright (c) 2026-2027 the Jackvale developers. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Jackvale 1.0 – le jeu de casino. Copyright (c) 2026-2027 les développeurs de Jackvale. Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>%1 to 1</source>
        <translation>%1 contre 1</translation>
    </message>
    <message>
        <source>0.95 to 1</source>
        <translation>0,95 contre 1</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Working out the figures...</source>
        <translation>Calcul des chiffres…</translation>
    </message>
    <message>
        <source>No advice</source>
        <translation>Aucun conseil</translation>
    </message>
    <message>
        <source>No figures</source>
        <translation>Aucun chiffre</translation>
    </message>
    <message numerus="yes">
        <source>%n cent</source>
        <translation>
            <numerusform>%n centime</numerusform>
            <numerusform>%n centimes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cents</source>
        <translation>
            <numerusform>%n centime</numerusform>
            <numerusform>%n centimes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BaccaratChart</name>
    <message>
        <source>Draw 1</source>
        <translation>Tirer 1</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Player Count</source>
        <translation>Points du Joueur</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Draw 1 Card</source>
        <translation>Tirer 1 carte</translation>
    </message>
    <message>
        <source>Banker Count</source>
        <translation>Points de la Banque</translation>
    </message>
    <message>
        <source>Banker Count\Player Drew</source>
        <translation>Points Banque\Joueur a tiré</translation>
    </message>
    <message>
        <source>Player Rules for Baccarat</source>
        <translation>Règles du Joueur au baccara</translation>
    </message>
    <message>
        <source>Banker Rules for Baccarat, Player Stood</source>
        <translation>Règles de la Banque au baccara, le Joueur est resté</translation>
    </message>
    <message>
        <source>Banker Rules for Baccarat, Player Drew A Card</source>
        <translation>Règles de la Banque au baccara, le Joueur a tiré une carte</translation>
    </message>
</context>
<context>
    <name>BaccaratCoup</name>
    <message>
        <source>Banker Wins with a
Natural%1!</source>
        <translation>La Banque gagne avec une
naturelle%1 !</translation>
    </message>
    <message>
        <source>Banker Wins
%1 Over%2</source>
        <translation>La Banque gagne
%1 contre%2</translation>
    </message>
    <message>
        <source>Player Wins with a Natural%1!</source>
        <translation>Le Joueur gagne avec une naturelle%1 !</translation>
    </message>
    <message>
        <source>Player Wins%1 Over%2</source>
        <translation>Le Joueur gagne%1 contre%2</translation>
    </message>
    <message>
        <source>A tie!%1 to%2!</source>
        <extracomment>%1 and %2 are the banker&apos;s and the player&apos;s totals, each with its leading blank.</extracomment>
        <translation>Égalité !%1 à%2 !</translation>
    </message>
</context>
<context>
    <name>Bankroll</name>
    <message numerus="yes">
        <source>Bankroll, %1 dollars</source>
        <translation>
            <numerusform>Capital, %1 dollar</numerusform>
            <numerusform>Capital, %1 dollars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bankroll is full at %1 dollars. %2 dollars of this win were not paid.</source>
        <translation>
            <numerusform>Le capital est plein à %1 dollars. %2 dollar de ce gain n&apos;a pas été payé.</numerusform>
            <numerusform>Le capital est plein à %1 dollars. %2 dollars de ce gain n&apos;ont pas été payés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BetMenu</name>
    <message>
        <source>&amp;Bet  -  $50</source>
        <translation>&amp;Miser  -  $50</translation>
    </message>
    <message>
        <source>&amp;Straight</source>
        <translation>&amp;Plein</translation>
    </message>
    <message>
        <source>&amp;19 to 00</source>
        <translation>&amp;19 à 00</translation>
    </message>
    <message>
        <source>&amp;Column </source>
        <translation>&amp;Colonne </translation>
    </message>
    <message>
        <source>&amp;Dozens</source>
        <translation>&amp;Douzaines</translation>
    </message>
    <message>
        <source>&amp;1st 12</source>
        <translation>&amp;1re douzaine</translation>
    </message>
    <message>
        <source>&amp;2nd 12</source>
        <translation>&amp;2e douzaine</translation>
    </message>
    <message>
        <source>&amp;3rd 12</source>
        <translation>&amp;3e douzaine</translation>
    </message>
    <message>
        <source>Stree&amp;t</source>
        <translation>&amp;Transversale pleine</translation>
    </message>
    <message>
        <source>&amp;Low Numbers</source>
        <translation>&amp;Manque</translation>
    </message>
    <message>
        <source>&amp;Even</source>
        <translation>P&amp;air</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Noir</translation>
    </message>
    <message>
        <source>&amp;Odd</source>
        <translation>&amp;Impair</translation>
    </message>
    <message>
        <source>&amp;High Numbers</source>
        <translation>Pa&amp;sse</translation>
    </message>
    <message>
        <source>&amp;Five Way Bet</source>
        <translation>Cin&amp;q numéros</translation>
    </message>
</context>
<context>
    <name>BlackjackAdvice</name>
    <message>
        <source>Stand</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Stand.</source>
        <translation>Rester.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Carte.</translation>
    </message>
    <message>
        <source>Double.</source>
        <translation>Doubler.</translation>
    </message>
    <message>
        <source>Split.</source>
        <translation>Séparer.</translation>
    </message>
    <message>
        <source>Standing on %1 against %2 costs %3 more per dollar.</source>
        <translation>Rester sur %1 contre %2 coûte %3 de plus par dollar.</translation>
    </message>
    <message>
        <source>Hitting %1 against %2 costs %3 more per dollar.</source>
        <translation>Tirer une carte sur %1 contre %2 coûte %3 de plus par dollar.</translation>
    </message>
    <message>
        <source>Doubling on %1 against %2 costs %3 more per dollar.</source>
        <translation>Doubler sur %1 contre %2 coûte %3 de plus par dollar.</translation>
    </message>
    <message>
        <source>Splitting %1 against %2 costs %3 more per dollar.</source>
        <translation>Séparer %1 contre %2 coûte %3 de plus par dollar.</translation>
    </message>
    <message>
        <source>an ace</source>
        <translation>un as</translation>
    </message>
    <message>
        <source>a 2</source>
        <translation>un 2</translation>
    </message>
    <message>
        <source>a 3</source>
        <translation>un 3</translation>
    </message>
    <message>
        <source>a 4</source>
        <translation>un 4</translation>
    </message>
    <message>
        <source>a 5</source>
        <translation>un 5</translation>
    </message>
    <message>
        <source>a 6</source>
        <translation>un 6</translation>
    </message>
    <message>
        <source>a 7</source>
        <translation>un 7</translation>
    </message>
    <message>
        <source>an 8</source>
        <translation>un 8</translation>
    </message>
    <message>
        <source>a 9</source>
        <translation>un 9</translation>
    </message>
    <message>
        <source>a 10</source>
        <translation>un 10</translation>
    </message>
    <message>
        <source>a pair of aces</source>
        <translation>une paire d’as</translation>
    </message>
    <message>
        <source>a pair of 2s</source>
        <translation>une paire de 2</translation>
    </message>
    <message>
        <source>a pair of 3s</source>
        <translation>une paire de 3</translation>
    </message>
    <message>
        <source>a pair of 4s</source>
        <translation>une paire de 4</translation>
    </message>
    <message>
        <source>a pair of 5s</source>
        <translation>une paire de 5</translation>
    </message>
    <message>
        <source>a pair of 6s</source>
        <translation>une paire de 6</translation>
    </message>
    <message>
        <source>a pair of 7s</source>
        <translation>une paire de 7</translation>
    </message>
    <message>
        <source>a pair of 8s</source>
        <translation>une paire de 8</translation>
    </message>
    <message>
        <source>a pair of 9s</source>
        <translation>une paire de 9</translation>
    </message>
    <message>
        <source>a pair of 10s</source>
        <translation>une paire de 10</translation>
    </message>
    <message>
        <source>a pair of jacks</source>
        <translation>une paire de valets</translation>
    </message>
    <message>
        <source>a pair of queens</source>
        <translation>une paire de dames</translation>
    </message>
    <message>
        <source>a pair of kings</source>
        <translation>une paire de rois</translation>
    </message>
    <message>
        <source>Standing costs %1 per dollar more than hitting. Stand anyway?</source>
        <translation>Rester coûte %1 par dollar de plus que tirer une carte. Rester quand même ?</translation>
    </message>
    <message>
        <source>Standing costs %1 per dollar more than doubling. Stand anyway?</source>
        <translation>Rester coûte %1 par dollar de plus que doubler. Rester quand même ?</translation>
    </message>
    <message>
        <source>Standing costs %1 per dollar more than splitting. Stand anyway?</source>
        <translation>Rester coûte %1 par dollar de plus que séparer. Rester quand même ?</translation>
    </message>
    <message>
        <source>Hitting costs %1 per dollar more than standing. Hit anyway?</source>
        <translation>Tirer une carte coûte %1 par dollar de plus que rester. Tirer quand même ?</translation>
    </message>
    <message>
        <source>Hitting costs %1 per dollar more than doubling. Hit anyway?</source>
        <translation>Tirer une carte coûte %1 par dollar de plus que doubler. Tirer quand même ?</translation>
    </message>
    <message>
        <source>Hitting costs %1 per dollar more than splitting. Hit anyway?</source>
        <translation>Tirer une carte coûte %1 par dollar de plus que séparer. Tirer quand même ?</translation>
    </message>
    <message>
        <source>Doubling costs %1 per dollar more than standing. Double anyway?</source>
        <translation>Doubler coûte %1 par dollar de plus que rester. Doubler quand même ?</translation>
    </message>
    <message>
        <source>Doubling costs %1 per dollar more than hitting. Double anyway?</source>
        <translation>Doubler coûte %1 par dollar de plus que tirer une carte. Doubler quand même ?</translation>
    </message>
    <message>
        <source>Doubling costs %1 per dollar more than splitting. Double anyway?</source>
        <translation>Doubler coûte %1 par dollar de plus que séparer. Doubler quand même ?</translation>
    </message>
    <message>
        <source>Splitting costs %1 per dollar more than standing. Split anyway?</source>
        <translation>Séparer coûte %1 par dollar de plus que rester. Séparer quand même ?</translation>
    </message>
    <message>
        <source>Splitting costs %1 per dollar more than hitting. Split anyway?</source>
        <translation>Séparer coûte %1 par dollar de plus que tirer une carte. Séparer quand même ?</translation>
    </message>
    <message>
        <source>Splitting costs %1 per dollar more than doubling. Split anyway?</source>
        <translation>Séparer coûte %1 par dollar de plus que doubler. Séparer quand même ?</translation>
    </message>
</context>
<context>
    <name>BlackjackRules</name>
    <message>
        <source>Dealer has an Ace. Do you want insurance?</source>
        <translation>Le croupier a un as. Voulez-vous une assurance ?</translation>
    </message>
    <message>
        <source>Dealer has BlackJack!!, Player Wins Insurance Bet!!</source>
        <translation>Le croupier a un Black Jack !!, le joueur gagne l&apos;assurance !!</translation>
    </message>
    <message>
        <source>Dealer does not have BlackJack!!, Player Loses Insurance Bet!!</source>
        <translation>Le croupier n&apos;a pas de Black Jack !!, le joueur perd l&apos;assurance !!</translation>
    </message>
    <message>
        <source>Hand%1 has 21!!</source>
        <translation>La main%1 a 21 !!</translation>
    </message>
    <message>
        <source>Hand%1, You Busted!</source>
        <translation>Main%1, vous avez sauté !</translation>
    </message>
    <message>
        <source>Dealer has 21!</source>
        <translation>Le croupier a 21 !</translation>
    </message>
    <message>
        <source>Dealer Stands</source>
        <translation>Le croupier reste</translation>
    </message>
    <message>
        <source>Dealer Busts</source>
        <translation>Le croupier saute</translation>
    </message>
    <message>
        <source>Hand%1 Loses</source>
        <translation>La main%1 perd</translation>
    </message>
    <message>
        <source>Hand%1 Push</source>
        <translation>Main%1 : égalité</translation>
    </message>
    <message>
        <source>Hand %1 Wins with 21!</source>
        <translation>La main %1 gagne avec 21 !</translation>
    </message>
    <message>
        <source>Hand %1 Wins!</source>
        <translation>La main %1 gagne !</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s spoken name: %1 is its rank (&quot;Ace&quot;, &quot;10&quot;), %2 its suit (&quot;Spades&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>ChipRack</name>
    <message numerus="yes">
        <source>White chip, %1 dollars</source>
        <translation>
            <numerusform>Jeton blanc, %1 dollar</numerusform>
            <numerusform>Jeton blanc, %1 dollars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Red chip, %1 dollars</source>
        <translation>
            <numerusform>Jeton rouge, %1 dollar</numerusform>
            <numerusform>Jeton rouge, %1 dollars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blue chip, %1 dollars</source>
        <translation>
            <numerusform>Jeton bleu, %1 dollar</numerusform>
            <numerusform>Jeton bleu, %1 dollars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>jackvale: %1; a later start will open a second copy</source>
        <translation>jackvale : %1 ; un démarrage ultérieur ouvrira une seconde copie</translation>
    </message>
    <message>
        <source>jackvale: %1 (jackvale --help lists the options)
</source>
        <translation>jackvale : %1 (jackvale --help liste les options)
</translation>
    </message>
    <message>
        <source>A single-player casino: a slot machine, American roulette, baccarat, blackjack and draw poker sharing one bankroll.</source>
        <translation>Un casino pour un joueur : une machine à sous, la roulette américaine, le baccara, le blackjack et le poker à tirage, partageant un même capital.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Opens a table at once: slots, roulette, baccarat, blackjack or poker (or form10, form50, form40, form1, form30).</source>
        <translation>Ouvre aussitôt une table : slots, roulette, baccarat, blackjack ou poker (ou form10, form50, form40, form1, form30).</translation>
    </message>
    <message>
        <source>Reads and writes the settings, pictures, cues, help file and history in DIR instead of the installed and the player&apos;s folders.</source>
        <translation>Lit et écrit les réglages, images, sons, le fichier d&apos;aide et l&apos;historique dans DIR au lieu des dossiers installés et de ceux du joueur.</translation>
    </message>
    <message>
        <source>The same as --data-dir with the current folder.</source>
        <translation>Identique à --data-dir avec le dossier courant.</translation>
    </message>
    <message>
        <source>The same as --table: form10, form50, form40, form1 or form30.</source>
        <translation>Identique à --table : form10, form50, form40, form1 ou form30.</translation>
    </message>
    <message>
        <source>Usage: jackvale [options] [table]</source>
        <translation>Utilisation : jackvale [options] [table]</translation>
    </message>
    <message>
        <source>one table at a time, not &quot;%1&quot;</source>
        <translation>une table à la fois, pas « %1 »</translation>
    </message>
    <message>
        <source>a table named twice</source>
        <translation>une table nommée deux fois</translation>
    </message>
    <message>
        <source>one table at a time</source>
        <translation>une table à la fois</translation>
    </message>
    <message>
        <source>no table is called &quot;%1&quot;</source>
        <translation>aucune table ne s&apos;appelle « %1 »</translation>
    </message>
    <message>
        <source>--data-dir and --portable both name the data folder</source>
        <translation>--data-dir et --portable désignent tous deux le dossier de données</translation>
    </message>
    <message>
        <source>one data folder at a time</source>
        <translation>un dossier de données à la fois</translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; is no folder</source>
        <translation>le dossier de données « %1 » n&apos;est pas un dossier</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>the file %1 is a link to %2, which does not exist; it was left as it is</source>
        <translation>le fichier %1 est un lien vers %2, qui n&apos;existe pas ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>the file %1 is a link to %2, which is not an ordinary file; it was left as it is</source>
        <translation>le fichier %1 est un lien vers %2, qui n&apos;est pas un fichier ordinaire ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>the file %1 is not an ordinary file; it was left as it is</source>
        <translation>le fichier %1 n&apos;est pas un fichier ordinaire ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>le fichier %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>cannot encode the picture %1</source>
        <translation>impossible d&apos;encoder l&apos;image %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>&lt;h2&gt;Jackvale Help&lt;/h2&gt;&lt;p&gt;The help file %1 could not be found.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Aide de Jackvale&lt;/h2&gt;&lt;p&gt;Le fichier d&apos;aide %1 est introuvable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Jackvale Help</source>
        <translation>Aide de Jackvale</translation>
    </message>
</context>
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>le pilote SQLite de Qt n&apos;est pas installé</translation>
    </message>
    <message>
        <source>the file comes from a later version of the program</source>
        <translation>le fichier vient d&apos;une version plus récente du programme</translation>
    </message>
    <message>
        <source>the file&apos;s tables are not as expected</source>
        <translation>les tables du fichier ne sont pas celles attendues</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>l&apos;historique n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the history could not be read</source>
        <translation>l&apos;historique n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>is being recorded</source>
        <translation>est en cours d&apos;enregistrement</translation>
    </message>
    <message>
        <source>could not be opened</source>
        <translation>n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>is in use by another running copy of Jackvale</source>
        <translation>est utilisé par une autre copie de Jackvale en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>est endommagé</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <translation>n&apos;a pas pu être écrit : le disque est plein</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>is another program&apos;s database, not a history of Jackvale</source>
        <translation>est la base de données d&apos;un autre programme, pas un historique de Jackvale</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Trainer</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>&amp;Warn before a costly play</source>
        <translation>&amp;Avertir avant un coup coûteux</translation>
    </message>
    <message>
        <source>Warn &amp;above</source>
        <translation>Avertir au-&amp;delà de</translation>
    </message>
    <message>
        <source>Warn above, cents per dollar</source>
        <translation>Avertir au-delà de, centimes par dollar</translation>
    </message>
    <message>
        <source>cents per dollar</source>
        <translation>centimes par dollar</translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message>
        <source>Royal Straight Flush!!!</source>
        <translation>Quinte flush royale !!!</translation>
    </message>
    <message>
        <source>Straight Flush!!</source>
        <translation>Quinte flush !!</translation>
    </message>
    <message>
        <source>Four %1!</source>
        <extracomment>%1 is the rank&apos;s plural (&quot;Aces&quot;).</extracomment>
        <translation>Carré %1 !</translation>
    </message>
    <message>
        <source>Full House!</source>
        <translation>Full !</translation>
    </message>
    <message>
        <source>Flush of %1.</source>
        <extracomment>%1 is the suit&apos;s plural (&quot;Hearts&quot;).</extracomment>
        <translation>Couleur à %1.</translation>
    </message>
    <message>
        <source>Straight.</source>
        <translation>Quinte.</translation>
    </message>
    <message>
        <source>Three %1!</source>
        <extracomment>%1 is the rank&apos;s plural (&quot;Aces&quot;).</extracomment>
        <translation>Brelan %1 !</translation>
    </message>
    <message>
        <source>Two Pair.</source>
        <translation>Double paire.</translation>
    </message>
    <message>
        <source>Pair of %1.</source>
        <extracomment>%1 is the rank&apos;s plural (&quot;Kings&quot;).</extracomment>
        <translation>Paire %1.</translation>
    </message>
    <message>
        <source>Not a Winning Hand</source>
        <translation>Pas une main gagnante</translation>
    </message>
    <message numerus="yes">
        <source>%1 You Win%2 Dollars!</source>
        <extracomment>%1 is the hand (&quot;Full House!&quot;), %2 the win with its leading blank (&quot; 200&quot;).</extracomment>
        <translation>
            <numerusform>%1 Vous gagnez%2 dollar !</numerusform>
            <numerusform>%1 Vous gagnez%2 dollars !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PokerRank</name>
    <message>
        <source>Aces</source>
        <translation>d&apos;as</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>de deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>de trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>de quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>de cinq</translation>
    </message>
    <message>
        <source>Sixs</source>
        <translation>de six</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>de sept</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>de huit</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>de neuf</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>de dix</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>de valets</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>de dames</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>de rois</translation>
    </message>
</context>
<context>
    <name>PokerSuit</name>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
</context>
<context>
    <name>RouletteBet</name>
    <message>
        <source>1st 12</source>
        <translation>1re douzaine</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>2e douzaine</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>3e douzaine</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Manque</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impair</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Five Number</source>
        <translation>Cinq numéros</translation>
    </message>
    <message>
        <source>Straight %1</source>
        <translation>Plein %1</translation>
    </message>
    <message>
        <source>Split %1</source>
        <translation>Cheval %1</translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation>Carré %1</translation>
    </message>
    <message>
        <source>Six Line %1</source>
        <translation>Sixain %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Street %1</source>
        <translation>Transversale pleine %1</translation>
    </message>
</context>
<context>
    <name>RouletteNumber</name>
    <message>
        <source>%1 red</source>
        <translation>%1 rouge</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 noir</translation>
    </message>
    <message>
        <source>%1 green</source>
        <translation>%1 vert</translation>
    </message>
</context>
<context>
    <name>RouletteSettlement</name>
    <message>
        <source>%1, not a Winner.</source>
        <extracomment>%1 is the number with its leading blank (&quot; 17&quot;).</extracomment>
        <translation>%1, pas gagnant.</translation>
    </message>
    <message numerus="yes">
        <source>%1, a Winner! You Win%2 Dollars!</source>
        <extracomment>%1 is the number, %2 the win, each with its leading blank (&quot; 17&quot;, &quot; 360&quot;).</extracomment>
        <translation>
            <numerusform>%1, gagnant ! Vous gagnez%2 dollar !</numerusform>
            <numerusform>%1, gagnant ! Vous gagnez%2 dollars !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoundResult</name>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Banker</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Royal Straight Flush</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Carré d&apos;as</translation>
    </message>
    <message>
        <source>Four Twos</source>
        <translation>Carré de deux</translation>
    </message>
    <message>
        <source>Four Threes</source>
        <translation>Carré de trois</translation>
    </message>
    <message>
        <source>Four Fours</source>
        <translation>Carré de quatre</translation>
    </message>
    <message>
        <source>Four Fives</source>
        <translation>Carré de cinq</translation>
    </message>
    <message>
        <source>Four Sixs</source>
        <translation>Carré de six</translation>
    </message>
    <message>
        <source>Four Sevens</source>
        <translation>Carré de sept</translation>
    </message>
    <message>
        <source>Four Eights</source>
        <translation>Carré de huit</translation>
    </message>
    <message>
        <source>Four Nines</source>
        <translation>Carré de neuf</translation>
    </message>
    <message>
        <source>Four Tens</source>
        <translation>Carré de dix</translation>
    </message>
    <message>
        <source>Four Jacks</source>
        <translation>Carré de valets</translation>
    </message>
    <message>
        <source>Four Queens</source>
        <translation>Carré de dames</translation>
    </message>
    <message>
        <source>Four Kings</source>
        <translation>Carré de rois</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush of Clubs</source>
        <translation>Couleur à trèfle</translation>
    </message>
    <message>
        <source>Flush of Diamonds</source>
        <translation>Couleur à carreau</translation>
    </message>
    <message>
        <source>Flush of Hearts</source>
        <translation>Couleur à cœur</translation>
    </message>
    <message>
        <source>Flush of Spades</source>
        <translation>Couleur à pique</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Three Aces</source>
        <translation>Brelan d&apos;as</translation>
    </message>
    <message>
        <source>Three Twos</source>
        <translation>Brelan de deux</translation>
    </message>
    <message>
        <source>Three Threes</source>
        <translation>Brelan de trois</translation>
    </message>
    <message>
        <source>Three Fours</source>
        <translation>Brelan de quatre</translation>
    </message>
    <message>
        <source>Three Fives</source>
        <translation>Brelan de cinq</translation>
    </message>
    <message>
        <source>Three Sixs</source>
        <translation>Brelan de six</translation>
    </message>
    <message>
        <source>Three Sevens</source>
        <translation>Brelan de sept</translation>
    </message>
    <message>
        <source>Three Eights</source>
        <translation>Brelan de huit</translation>
    </message>
    <message>
        <source>Three Nines</source>
        <translation>Brelan de neuf</translation>
    </message>
    <message>
        <source>Three Tens</source>
        <translation>Brelan de dix</translation>
    </message>
    <message>
        <source>Three Jacks</source>
        <translation>Brelan de valets</translation>
    </message>
    <message>
        <source>Three Queens</source>
        <translation>Brelan de dames</translation>
    </message>
    <message>
        <source>Three Kings</source>
        <translation>Brelan de rois</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Double paire</translation>
    </message>
    <message>
        <source>Pair of Jacks</source>
        <translation>Paire de valets</translation>
    </message>
    <message>
        <source>Pair of Queens</source>
        <translation>Paire de dames</translation>
    </message>
    <message>
        <source>Pair of Kings</source>
        <translation>Paire de rois</translation>
    </message>
    <message>
        <source>Pair of Aces</source>
        <translation>Paire d&apos;as</translation>
    </message>
    <message>
        <source>Not a Winning Hand</source>
        <translation>Pas une main gagnante</translation>
    </message>
    <message>
        <source>Three Bars</source>
        <translation>Trois barres</translation>
    </message>
    <message>
        <source>Three Bells</source>
        <translation>Trois cloches</translation>
    </message>
    <message>
        <source>Two Bells and a Bar</source>
        <translation>Deux cloches et une barre</translation>
    </message>
    <message>
        <source>Three Plums</source>
        <translation>Trois prunes</translation>
    </message>
    <message>
        <source>Two Plums and a Bar</source>
        <translation>Deux prunes et une barre</translation>
    </message>
    <message>
        <source>Three Oranges</source>
        <translation>Trois oranges</translation>
    </message>
    <message>
        <source>Two Oranges and a Bar</source>
        <translation>Deux oranges et une barre</translation>
    </message>
    <message>
        <source>Two Cherries and a Lemon.</source>
        <translation>Deux cerises et un citron.</translation>
    </message>
    <message>
        <source>Two Cherries and a Bell.</source>
        <translation>Deux cerises et une cloche.</translation>
    </message>
    <message>
        <source>Two Cherries.</source>
        <translation>Deux cerises.</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Pas de gain</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>line 1 (the start table) is missing</source>
        <translation>la ligne 1 (la table de départ) manque</translation>
    </message>
    <message>
        <source>line %1 (%2) is missing</source>
        <translation>la ligne %1 (%2) manque</translation>
    </message>
    <message>
        <source>line %1 (%2) holds no value in %3 to %4</source>
        <translation>la ligne %1 (%2) ne contient aucune valeur de %3 à %4</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the running copy of Jackvale does not answer</source>
        <translation>la copie de Jackvale en cours d&apos;exécution ne répond pas</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken</source>
        <translation>le verrou %1 n&apos;a pas pu être pris</translation>
    </message>
</context>
<context>
    <name>SlotOutcome</name>
    <message>
        <source>Three Bars!</source>
        <translation>Trois barres !</translation>
    </message>
    <message>
        <source>Three Bells!</source>
        <translation>Trois cloches !</translation>
    </message>
    <message>
        <source>Two Bells and a Bar!</source>
        <translation>Deux cloches et une barre !</translation>
    </message>
    <message>
        <source>Three Plums!</source>
        <translation>Trois prunes !</translation>
    </message>
    <message>
        <source>Two Plums and a Bar!</source>
        <translation>Deux prunes et une barre !</translation>
    </message>
    <message>
        <source>Three Oranges!</source>
        <translation>Trois oranges !</translation>
    </message>
    <message>
        <source>Two Oranges and a Bar!</source>
        <translation>Deux oranges et une barre !</translation>
    </message>
    <message>
        <source>Two Cherries and a Lemon.</source>
        <translation>Deux cerises et un citron.</translation>
    </message>
    <message>
        <source>Two Cherries and a Bell.</source>
        <translation>Deux cerises et une cloche.</translation>
    </message>
    <message>
        <source>Two Cherries.</source>
        <translation>Deux cerises.</translation>
    </message>
    <message numerus="yes">
        <source>%1 You Win%2 Dollars!</source>
        <extracomment>%1 is the winning row (&quot;Three Bars!&quot;), %2 the win with its leading blank (&quot; 500&quot;).</extracomment>
        <translation>
            <numerusform>%1 Vous gagnez%2 dollar !</numerusform>
            <numerusform>%1 Vous gagnez%2 dollars !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotSymbol</name>
    <message>
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Citron</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Cerises</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>entre %1 et %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file %1 could not be opened: %2.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>The welcome picture %1 could not be read as a picture.</source>
        <translation>L&apos;image d&apos;accueil %1 n&apos;a pas pu être lue comme une image.</translation>
    </message>
    <message>
        <source>The welcome picture %1 was not found.</source>
        <translation>L&apos;image d&apos;accueil %1 est introuvable.</translation>
    </message>
    <message>
        <source>The settings file %1 names no table to open: &quot;%2&quot;.</source>
        <translation>Le fichier de réglages %1 ne nomme aucune table à ouvrir : « %2 ».</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés : %1.</translation>
    </message>
</context>
<context>
    <name>StrategyChart</name>
    <message>
        <source>Strategy for Hitting or Standing on Hard Hands</source>
        <translation>Stratégie pour tirer ou rester sur les mains dures</translation>
    </message>
    <message>
        <source>Strategy for Hitting or Standing on Soft Hands</source>
        <translation>Stratégie pour tirer ou rester sur les mains souples</translation>
    </message>
    <message>
        <source>Strategy for Splitting Pairs</source>
        <translation>Stratégie pour séparer les paires</translation>
    </message>
    <message>
        <source>Strategy for Doubling Down on Hard Hands</source>
        <translation>Stratégie pour doubler sur les mains dures</translation>
    </message>
    <message>
        <source>Strategy for Doubling Down on Soft Hands</source>
        <translation>Stratégie pour doubler sur les mains souples</translation>
    </message>
    <message>
        <source>P / D</source>
        <translation>J / C</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DB</translation>
    </message>
</context>
<context>
    <name>TableFrame</name>
    <message>
        <source>The table size could not be kept: %1.</source>
        <translation>La taille de la table n’a pas pu être enregistrée : %1.</translation>
    </message>
</context>
<context>
    <name>TableIdentity</name>
    <message>
        <source>Black&amp;Jack</source>
        <translation>Black&amp;Jack</translation>
    </message>
    <message>
        <source>poker machine</source>
        <translation>machine de poker</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Machine à sous</translation>
    </message>
    <message>
        <source>&amp;Slots</source>
        <translation>&amp;Machine à sous</translation>
    </message>
    <message>
        <source>slot machine</source>
        <translation>machine à sous</translation>
    </message>
    <message>
        <source>Roulette</source>
        <translation>Roulette</translation>
    </message>
    <message>
        <source>&amp;Roulette</source>
        <translation>&amp;Roulette</translation>
    </message>
    <message>
        <source>roulette table</source>
        <translation>table de roulette</translation>
    </message>
    <message>
        <source>Baccarat</source>
        <translation>Baccara</translation>
    </message>
    <message>
        <source>&amp;Baccarat</source>
        <translation>&amp;Baccara</translation>
    </message>
    <message>
        <source>baccarat table</source>
        <translation>table de baccara</translation>
    </message>
    <message>
        <source>BlackJack</source>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>Black&amp;jack</source>
        <translation>Black&amp;jack</translation>
    </message>
    <message>
        <source>blackjack table</source>
        <translation>table de blackjack</translation>
    </message>
    <message>
        <source>Draw Poker</source>
        <translation>Poker à tirage</translation>
    </message>
    <message>
        <source>&amp;Poker</source>
        <translation>&amp;Poker</translation>
    </message>
    <message>
        <source>draw poker machine</source>
        <translation>machine de poker à tirage</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;About Jackvale </source>
        <translation>À &amp;propos de Jackvale </translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenêtre</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Game Options</source>
        <translation>&amp;Options de jeu</translation>
    </message>
    <message>
        <source>&amp;Control Panel</source>
        <translation>&amp;Panneau de commande</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>Card&amp;backs</source>
        <translation>&amp;Dos des cartes</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>1&amp;50 %</source>
        <translation>1&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;200 %</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>Plus &amp;grand</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>Plus &amp;petit</translation>
    </message>
    <message>
        <source>The table size can be changed between games.</source>
        <translation>La taille de la table se change entre deux parties.</translation>
    </message>
    <message>
        <source>The table size could not be kept: %1.</source>
        <translation>La taille de la table n&apos;a pas pu être gardée : %1.</translation>
    </message>
    <message>
        <source>The %1 is not open yet.</source>
        <translation>La %1 n&apos;est pas encore ouverte.</translation>
    </message>
    <message>
        <source>&amp;About Jackvale</source>
        <translation>À &amp;propos de Jackvale</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>P&amp;lein écran</translation>
    </message>
</context>
<context>
    <name>TypedWager</name>
    <message>
        <source>Enter your wager on the PLAYER in dollars.</source>
        <translation>Entrez votre mise sur le JOUEUR en dollars.</translation>
    </message>
    <message>
        <source>Enter your wager on the BANKER in dollars.</source>
        <translation>Entrez votre mise sur la BANQUE en dollars.</translation>
    </message>
    <message>
        <source>Enter your wager on a TIE in dollars.</source>
        <translation>Entrez votre mise sur l&apos;ÉGALITÉ en dollars.</translation>
    </message>
    <message>
        <source>Enter your wager in dollars.</source>
        <translation>Entrez votre mise en dollars.</translation>
    </message>
    <message>
        <source>No Wager Placed!</source>
        <translation>Aucune mise placée !</translation>
    </message>
    <message>
        <source>A wager cannot be negative.</source>
        <translation>Une mise ne peut pas être négative.</translation>
    </message>
    <message>
        <source>That wager is too large. The largest wager is %1 dollars.</source>
        <translation>Cette mise est trop élevée. La mise la plus élevée est de %1 dollars.</translation>
    </message>
    <message>
        <source>Enter your wager in dollars.You may also place a bet by &apos;DRAGGING&apos; a TOP CHIP into%1 &apos;DOUBLE CLICKING&apos; a TOP CHIP. <byte value="xd"/>
White = 10; Red = 25; Blue = 50</source>
        <extracomment>%1 names the wager area and ends with the word before the second way (&quot; the SLOT or&quot;).</extracomment>
        <translation>Entrez votre mise en dollars.Vous pouvez aussi miser en &apos;FAISANT GLISSER&apos; un JETON DU HAUT dans%1 en &apos;DOUBLE-CLIQUANT&apos; sur un JETON DU HAUT. <byte value="xd"/>
Blanc = 10 ; Rouge = 25 ; Bleu = 50</translation>
    </message>
    <message>
        <source>%1 You may also place a bet by &apos;DRAGGING&apos; a TOP CHIP into the WAGER AREA or &apos;DOUBLE CLICKING&apos; a TOP CHIP.<byte value="xd"/>
 White = 10; Red = 25; Blue = 50</source>
        <extracomment>%1 is the prompt&apos;s first sentence (&quot;Enter your wager in dollars.&quot;).</extracomment>
        <translation>%1 Vous pouvez aussi miser en &apos;FAISANT GLISSER&apos; un JETON DU HAUT dans la ZONE DE MISE ou en &apos;DOUBLE-CLIQUANT&apos; sur un JETON DU HAUT.<byte value="xd"/>
 Blanc = 10 ; Rouge = 25 ; Bleu = 50</translation>
    </message>
</context>
<context>
    <name>WagerArea</name>
    <message>
        <source>%1, no wager</source>
        <translation>%1, aucune mise</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <translation>
            <numerusform>%1, %2 dollar</numerusform>
            <numerusform>%1, %2 dollars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>jkv</name>
    <message>
        <source>no money</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>less than a cent</source>
        <translation>moins d’un centime</translation>
    </message>
    <message>
        <source>$%1.%2</source>
        <translation>%1,%2 $</translation>
    </message>
    <message>
        <source>breaks even</source>
        <translation>est à l’équilibre</translation>
    </message>
    <message>
        <source>wins %1 per dollar</source>
        <translation>gagne %1 par dollar</translation>
    </message>
    <message>
        <source>loses %1 per dollar</source>
        <translation>perd %1 par dollar</translation>
    </message>
    <message>
        <source>returns %1 per dollar</source>
        <translation>rapporte %1 par dollar</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (le meilleur)</translation>
    </message>
    <message>
        <source>Pays %1; on average it returns %2 per dollar wagered.</source>
        <translation>Paye %1 ; en moyenne, elle rapporte %2 par dollar misé.</translation>
    </message>
</context>
<context>
    <name>jkv::CardFelt</name>
    <message>
        <source>Shoe</source>
        <translation>Sabot</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carte face cachée</translation>
    </message>
</context>
<context>
    <name>jkv::Cardbacks</name>
    <message>
        <source>Jackvale Cardbacks</source>
        <translation>Dos des cartes de Jackvale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Card back %1, selected</source>
        <translation>Dos de carte %1, choisi</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Dos de carte %1</translation>
    </message>
    <message>
        <source>The card back could not be saved (%1). The card back and the shoe stay as they were.</source>
        <translation>Le dos de carte n&apos;a pas pu être enregistré (%1). Le dos de carte et le sabot restent tels qu&apos;ils étaient.</translation>
    </message>
</context>
<context>
    <name>jkv::ChipStack</name>
    <message numerus="yes">
        <source>White chips, %1 dollars, %n left</source>
        <translation>
            <numerusform>Jetons blancs, %1 dollars, %n restant</numerusform>
            <numerusform>Jetons blancs, %1 dollars, %n restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Red chips, %1 dollars, %n left</source>
        <translation>
            <numerusform>Jetons rouges, %1 dollars, %n restant</numerusform>
            <numerusform>Jetons rouges, %1 dollars, %n restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blue chips, %1 dollars, %n left</source>
        <translation>
            <numerusform>Jetons bleus, %1 dollars, %n restant</numerusform>
            <numerusform>Jetons bleus, %1 dollars, %n restants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>jkv::ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
</context>
<context>
    <name>jkv::OptionsDialog</name>
    <message>
        <source>Jackvale Game Options</source>
        <translation>Options de jeu de Jackvale</translation>
    </message>
    <message>
        <source>Automatic Betting</source>
        <translation>Mise automatique</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Automatic wager in dollars</source>
        <translation>Mise automatique en dollars</translation>
    </message>
    <message>
        <source>Auto Deal</source>
        <translation>Donne auto</translation>
    </message>
    <message>
        <source>Bet On Player</source>
        <translation>Sur le Joueur</translation>
    </message>
    <message>
        <source>Bet On Banker</source>
        <translation>Sur la Banque</translation>
    </message>
    <message>
        <source>Bet On Tie</source>
        <translation>Sur l&apos;Égalité</translation>
    </message>
    <message>
        <source>Card Scoring</source>
        <translation>Afficher les points</translation>
    </message>
    <message>
        <source>Poker Draw/Hold Buttons</source>
        <translation>Boutons Tirer/Garder du poker</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sound Card Options</source>
        <translation>Options de la carte son</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>jkv::TableWindow</name>
    <message>
        <source>Tab and Shift+Tab move round the controls; Enter or Space presses the one in the frame. Esc leaves the controls; then Space minimises the window.</source>
        <translation>Tab et Maj+Tab parcourent les commandes ; Entrée ou Espace actionne celle qui est encadrée. Échap quitte les commandes ; Espace réduit alors la fenêtre.</translation>
    </message>
    <message>
        <source>C&amp;lear Wager</source>
        <translation>&amp;Effacer la mise</translation>
    </message>
    <message>
        <source>&amp;Repeat Wager</source>
        <translation>&amp;Répéter la mise</translation>
    </message>
    <message>
        <source>The language could not be kept: %1.</source>
        <translation>La langue n’a pas pu être enregistrée : %1.</translation>
    </message>
</context>
<context>
    <name>jkv::WelcomeWindow</name>
    <message>
        <source>Welcome to Jackvale</source>
        <translation>Bienvenue dans Jackvale</translation>
    </message>
    <message>
        <source>the Casino Game for Windows!</source>
        <translation>le jeu de casino pour Windows !</translation>
    </message>
    <message>
        <source>Welcome picture</source>
        <translation>Image d&apos;accueil</translation>
    </message>
</context>
<context>
    <name>jkv::baccarat::BaccaratRulesChart</name>
    <message>
        <source>Each bet returns on average (stake included):
PLAYER %1    BANKER %2    TIE %3
A tie loses the PLAYER and BANKER bets.</source>
        <translation>Chaque mise rapporte en moyenne (mise comprise) :
JOUEUR %1    BANQUE %2    ÉGALITÉ %3
Une égalité fait perdre les mises JOUEUR et BANQUE.</translation>
    </message>
    <message>
        <source>Baccaract Rules</source>
        <translation>Règles du baccara</translation>
    </message>
    <message>
        <source>Baccarat rules chart</source>
        <translation>Tableau des règles du baccara</translation>
    </message>
</context>
<context>
    <name>jkv::baccarat::BaccaratWindow</name>
    <message>
        <source>Player wager</source>
        <translation>Mise sur le Joueur</translation>
    </message>
    <message>
        <source>Banker wager</source>
        <translation>Mise sur la Banque</translation>
    </message>
    <message>
        <source>Tie wager</source>
        <translation>Mise sur l&apos;Égalité</translation>
    </message>
    <message>
        <source>Baccarat table</source>
        <translation>Table de baccara</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Bet = </source>
        <translation>Mise = </translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Bet &amp;Player</source>
        <translation>Sur le &amp;Joueur</translation>
    </message>
    <message>
        <source>Bet &amp;Banker</source>
        <translation>Sur la &amp;Banque</translation>
    </message>
    <message>
        <source>Bet &amp;Tie</source>
        <translation>Sur l&apos;É&amp;galité</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Miser</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Joueur</translation>
    </message>
    <message>
        <source>&amp;Banker</source>
        <translation>&amp;Banque</translation>
    </message>
    <message>
        <source>&amp;Tie</source>
        <translation>É&amp;galité</translation>
    </message>
    <message>
        <source>Player Rules</source>
        <translation>Règles du Joueur</translation>
    </message>
    <message>
        <source>Banker Rules (Player Stood)</source>
        <translation>Règles de la Banque (Joueur resté)</translation>
    </message>
    <message>
        <source>Banker Rules(Player Drew)</source>
        <translation>Règles de la Banque (Joueur a tiré)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Banker count, %1</source>
        <translation>Points de la Banque, %1</translation>
    </message>
    <message>
        <source>Player count, %1</source>
        <translation>Points du Joueur, %1</translation>
    </message>
    <message>
        <source>Banker count</source>
        <translation>Points de la Banque</translation>
    </message>
    <message>
        <source>Player count</source>
        <translation>Points du Joueur</translation>
    </message>
    <message>
        <source>Banker</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Banker, %1</source>
        <translation>Banque, %1</translation>
    </message>
    <message>
        <source>Player, %1</source>
        <translation>Joueur, %1</translation>
    </message>
</context>
<context>
    <name>jkv::blackjack</name>
    <message>
        <source>soft %1</source>
        <translation>souple %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Take insurance. Declining it costs %1 more per dollar.</source>
        <translation>Prenez l’assurance. La refuser coûte %1 de plus par dollar.</translation>
    </message>
    <message>
        <source>Decline insurance. Taking it costs %1 more per dollar.</source>
        <translation>Refusez l’assurance. La prendre coûte %1 de plus par dollar.</translation>
    </message>
    <message>
        <source>Take insurance: %1</source>
        <translation>Prendre l’assurance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Decline insurance: %1</source>
        <translation>Refuser l’assurance&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>jkv::blackjack::ActionHint</name>
    <message>
        <source>H&amp;int</source>
        <translation>Co&amp;nseil</translation>
    </message>
</context>
<context>
    <name>jkv::blackjack::BlackjackWindow</name>
    <message>
        <source>BlackJack    Hand-One</source>
        <translation>Blackjack    Main un</translation>
    </message>
    <message>
        <source>BlackJack    Hand-Two</source>
        <translation>Blackjack    Main deux</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Control Panel</source>
        <translation>&lt;&lt;&lt; Commandes</translation>
    </message>
    <message>
        <source>Control Panel &gt;&gt;&gt;</source>
        <translation>Commandes &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Hand one wager</source>
        <translation>Mise de la main un</translation>
    </message>
    <message>
        <source>Hand two wager</source>
        <translation>Mise de la main deux</translation>
    </message>
    <message>
        <source>Bet = </source>
        <translation>Mise = </translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Miser</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>Res&amp;ter</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Sé&amp;parer</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>Dou&amp;bler</translation>
    </message>
    <message>
        <source>D&amp;ouble Down</source>
        <translation>Dou&amp;bler</translation>
    </message>
    <message>
        <source>Hit or Stand - Hard Hands</source>
        <translation>Tirer ou rester – mains dures</translation>
    </message>
    <message>
        <source>Hit/Stand Soft</source>
        <translation>Tirer/rester souple</translation>
    </message>
    <message>
        <source>Splitting Pairs</source>
        <translation>Séparer les paires</translation>
    </message>
    <message>
        <source>Double Down Hard</source>
        <translation>Doubler dure</translation>
    </message>
    <message>
        <source>Double Down Soft</source>
        <translation>Doubler souple</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Dealer score</source>
        <translation>Points du croupier</translation>
    </message>
    <message>
        <source>Hand one score</source>
        <translation>Points de la main un</translation>
    </message>
    <message>
        <source>Hand two score</source>
        <translation>Points de la main deux</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the two totals of a soft hand, as in &quot;7 or 17&quot;.</extracomment>
        <translation> ou </translation>
    </message>
    <message>
        <source>%1, none</source>
        <translation>%1, aucun</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>Pas d&apos;assurance</translation>
    </message>
    <message>
        <source>Insurance =%1</source>
        <extracomment>%1 is the amount with its leading blank.</extracomment>
        <translation>Assurance =%1</translation>
    </message>
    <message numerus="yes">
        <source>Insurance, %1 dollars</source>
        <translation>
            <numerusform>Assurance, %1 dollar</numerusform>
            <numerusform>Assurance, %1 dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>Blackjack felt</source>
        <translation>Tapis du blackjack</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Croupier</translation>
    </message>
    <message>
        <source>Hand one</source>
        <translation>Main un</translation>
    </message>
    <message>
        <source>Hand two</source>
        <translation>Main deux</translation>
    </message>
    <message>
        <source>Dealer, %1</source>
        <translation>Croupier, %1</translation>
    </message>
    <message>
        <source>Hand one, %1</source>
        <translation>Main un, %1</translation>
    </message>
    <message>
        <source>Hand two, %1</source>
        <translation>Main deux, %1</translation>
    </message>
</context>
<context>
    <name>jkv::blackjack::StrategyChart</name>
    <message>
        <source>Blackjack Strategy Grid</source>
        <translation>Grille de stratégie du blackjack</translation>
    </message>
</context>
<context>
    <name>jkv::history::Recorder</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Bringing the history of rounds up to date...</source>
        <translation>Mise à jour de l&apos;historique des tours...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The history file and what is wrong with it, as in &quot;FILE is damaged&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The history of rounds is being brought up to date; this run&apos;s rounds go into it when that is done.</source>
        <translation>L&apos;historique des tours est en cours de mise à jour ; les tours de cette session y entreront une fois celle-ci terminée.</translation>
    </message>
    <message>
        <source>Rounds are kept for this run only: the history %1.</source>
        <translation>Les tours ne sont gardés que pour cette session : l&apos;historique %1.</translation>
    </message>
    <message>
        <source>Rounds are recorded in %1.</source>
        <translation>Les tours sont enregistrés dans %1.</translation>
    </message>
    <message>
        <source>Rounds are not being recorded: the history %1 %2.</source>
        <extracomment>%1 is the history file, %2 what is wrong with it (&quot;is damaged&quot;).</extracomment>
        <translation>Les tours ne sont pas enregistrés : l&apos;historique %1 %2.</translation>
    </message>
    <message>
        <source>The history of rounds %1 %2.

It is left as it is. Play goes on, and this run&apos;s rounds are kept in memory only.</source>
        <extracomment>%1 is the history file, %2 what is wrong with it (&quot;is damaged&quot;).</extracomment>
        <translation>L&apos;historique des tours %1 %2.

Il est laissé tel quel. Le jeu continue, et les tours de cette session ne sont gardés qu&apos;en mémoire.</translation>
    </message>
    <message>
        <source>The history of rounds %1 %2.

Play goes on, but rounds are not recorded until Jackvale is started again.</source>
        <translation>L&apos;historique des tours %1 %2.

Le jeu continue, mais les tours ne sont plus enregistrés jusqu&apos;au prochain démarrage de Jackvale.</translation>
    </message>
</context>
<context>
    <name>jkv::history::StatisticsWindow</name>
    <message>
        <source>Slots</source>
        <translation>Machine à sous</translation>
    </message>
    <message>
        <source>Roulette</source>
        <translation>Roulette</translation>
    </message>
    <message>
        <source>Baccarat</source>
        <translation>Baccara</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>Rounds shown</source>
        <translation>Tours affichés</translation>
    </message>
    <message>
        <source>Totals per table</source>
        <translation>Totaux par table</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Wagered</source>
        <translation>Misé</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Biggest win</source>
        <translation>Plus gros gain</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Série gagnante</translation>
    </message>
    <message>
        <source>Losing streak</source>
        <translation>Série perdante</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Bankroll over the rounds</source>
        <translation>Capital au fil des tours</translation>
    </message>
    <message>
        <source>Table whose results are shown</source>
        <translation>Table dont les résultats sont affichés</translation>
    </message>
    <message>
        <source>Spread of results</source>
        <translation>Répartition des résultats</translation>
    </message>
    <message>
        <source>&amp;Clear History...</source>
        <translation>&amp;Effacer l&apos;historique...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>All tables</source>
        <translation>Toutes les tables</translation>
    </message>
    <message>
        <source>Bankroll this session</source>
        <translation>Capital de cette session</translation>
    </message>
    <message>
        <source>Bankroll, all time</source>
        <translation>Capital, depuis toujours</translation>
    </message>
    <message>
        <source>Results at %1</source>
        <translation>Résultats : %1</translation>
    </message>
    <message>
        <source>Clear the history of every round at every table? This cannot be undone.</source>
        <translation>Effacer l&apos;historique de tous les tours à toutes les tables ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2.</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1 : %2.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>The player&apos;s decisions per table</source>
        <translation>Les décisions du joueur par table</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>Not the best</source>
        <translation>Pas optimales</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Share of the loss</source>
        <translation>Part de la perte</translation>
    </message>
    <message>
        <source>A play is not the best when another was expected to return more; its cost is the difference. The share of the loss is that cost as a part of what the tables kept (wagered less won); &quot;nothing lost&quot; when they kept nothing.</source>
        <translation>Un coup n&apos;est pas optimal quand un autre devait rapporter davantage en moyenne ; son coût est la différence. La part de la perte rapporte ce coût à ce que les tables ont gardé (misé moins gagné) ; « rien de perdu » quand elles n&apos;ont rien gardé.</translation>
    </message>
    <message>
        <source>Cost of the player&apos;s decisions over the rounds</source>
        <translation>Coût des décisions du joueur au fil des tours</translation>
    </message>
    <message>
        <source>&amp;Bankroll</source>
        <translation>&amp;Capital</translation>
    </message>
    <message>
        <source>C&amp;ost of decisions</source>
        <translation>C&amp;oût des décisions</translation>
    </message>
    <message>
        <source>nothing lost</source>
        <translation>rien de perdu</translation>
    </message>
    <message>
        <source>Cost of the player&apos;s decisions this session</source>
        <translation>Coût des décisions du joueur pour cette session</translation>
    </message>
    <message>
        <source>Cost of the player&apos;s decisions, all time</source>
        <translation>Coût des décisions du joueur, depuis toujours</translation>
    </message>
</context>
<context>
    <name>jkv::poker</name>
    <message>
        <source>Your hold was the best: it returned %1 per dollar.</source>
        <translation>Vous avez gardé au mieux&#xa0;: cela rapportait %1 par dollar.</translation>
    </message>
    <message>
        <source>Your hold returned %1 less per dollar than the best hold, which returned %2.</source>
        <translation>Votre choix rapportait %1 de moins par dollar que le meilleur, qui rapportait %2.</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>aucune carte</translation>
    </message>
    <message>
        <source>Draw five new cards.</source>
        <translation>Tirez cinq nouvelles cartes.</translation>
    </message>
    <message>
        <source>Hold %1.</source>
        <translation>Gardez %1.</translation>
    </message>
    <message>
        <source>Drawing five new cards returns %1 less per dollar.</source>
        <translation>Tirer cinq nouvelles cartes rapporte %1 de moins par dollar.</translation>
    </message>
    <message>
        <source>Your hold, %1, returns %2 less per dollar.</source>
        <translation>Votre choix, %1, rapporte %2 de moins par dollar.</translation>
    </message>
    <message>
        <source>The next best play, drawing five new cards, returns %1 less per dollar.</source>
        <translation>Le meilleur coup suivant, tirer cinq nouvelles cartes, rapporte %1 de moins par dollar.</translation>
    </message>
    <message>
        <source>The next best hold, %1, returns %2 less per dollar.</source>
        <translation>Le meilleur choix suivant, %1, rapporte %2 de moins par dollar.</translation>
    </message>
    <message>
        <source>Draw five</source>
        <translation>Tirer cinq</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Garder %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Holding %1 costs %2 per dollar more than holding %3. Draw anyway?</source>
        <translation>Garder %1 coûte %2 par dollar de plus que garder %3. Tirer quand même ?</translation>
    </message>
</context>
<context>
    <name>jkv::poker::HoldHint</name>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Best &amp;Hold</source>
        <translation>Meilleure &amp;garde</translation>
    </message>
    <message>
        <source>Show Best Hold &amp;Always</source>
        <translation>Toujours &amp;afficher la meilleure garde</translation>
    </message>
    <message>
        <source>Card %1: best hold</source>
        <translation>Carte %1 : meilleure garde</translation>
    </message>
</context>
<context>
    <name>jkv::poker::MachineHand</name>
    <message>
        <source>Card place %1</source>
        <translation>Emplacement de carte %1</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Shoe, %1</source>
        <translation>Sabot, %1</translation>
    </message>
    <message>
        <source>Shoe</source>
        <translation>Sabot</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carte %1</translation>
    </message>
    <message>
        <source>%1, to be drawn</source>
        <translation>%1, à remplacer</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gardée</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1 : %2</translation>
    </message>
</context>
<context>
    <name>jkv::poker::PayoffFrame</name>
    <message>
        <source>Royal Flush</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Four Of A Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Three Of A Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Double paire</translation>
    </message>
    <message>
        <source>Jacks Or Better</source>
        <translation>Valets ou mieux</translation>
    </message>
    <message>
        <source>Payoffs of Winning Hands</source>
        <translation>Gains des mains gagnantes</translation>
    </message>
    <message>
        <source>%1 pays %2 a dollar</source>
        <translation>%1 paie %2 par dollar</translation>
    </message>
    <message>
        <source>Best play returns %1 % of the wagers</source>
        <translation>Le meilleur jeu rend %1 % des mises</translation>
    </message>
    <message>
        <source>winning hand</source>
        <translation>main gagnante</translation>
    </message>
</context>
<context>
    <name>jkv::poker::PokerWindow</name>
    <message>
        <source>Bet = </source>
        <translation>Mise = </translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Draw poker felt</source>
        <translation>Tapis du poker à tirage</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Miser</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Tirer</translation>
    </message>
    <message>
        <source>Dra&amp;w</source>
        <translation>&amp;Tirer</translation>
    </message>
    <message>
        <source>&amp;Payoffs</source>
        <translation>&amp;Gains</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Mark card %1</source>
        <translation>Marquer la carte %1</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tirer</translation>
    </message>
</context>
<context>
    <name>jkv::roulette::HistoryBoard</name>
    <message>
        <source>Last numbers: none yet</source>
        <translation>Derniers numéros : aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>Last numbers: %1</source>
        <translation>Derniers numéros : %1</translation>
    </message>
</context>
<context>
    <name>jkv::roulette::PayoffPanel</name>
    <message>
        <source>Straight Bet</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Column Bet</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Street Bet</source>
        <translation>Transversale pleine</translation>
    </message>
    <message>
        <source>Dozens Bet</source>
        <translation>Douzaine</translation>
    </message>
    <message>
        <source>Five - Number</source>
        <translation>Cinq numéros</translation>
    </message>
    <message>
        <source>Split  Bet</source>
        <translation>Cheval</translation>
    </message>
    <message>
        <source>High - Low</source>
        <translation>Passe - Manque</translation>
    </message>
    <message>
        <source>Odd - Even</source>
        <translation>Impair - Pair</translation>
    </message>
    <message>
        <source>Red_Black</source>
        <translation>Rouge - Noir</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Six - Number</source>
        <translation>Sixain</translation>
    </message>
    <message>
        <source>Payoffs of Winning Bets</source>
        <translation>Gains des mises gagnantes</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paie</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>What each bet returns on average, stake included, over the 38 pockets</source>
        <translation>Ce que chaque mise rapporte en moyenne sur les 38 cases, mise comprise</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 paie %2</translation>
    </message>
    <message>
        <source>%1 returns %2</source>
        <translation>%1 rapporte %2</translation>
    </message>
</context>
<context>
    <name>jkv::roulette::RouletteWindow</name>
    <message numerus="yes">
        <source>%1 dollars</source>
        <translation>
            <numerusform>%1 dollar</numerusform>
            <numerusform>%1 dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>Roulette layout: the arrow keys move over the bets, Enter places the chip</source>
        <translation>Tapis de roulette : les flèches parcourent les mises, Entrée place le jeton</translation>
    </message>
    <message>
        <source>Spin the wheel</source>
        <translation>Lancer la roue</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Miser</translation>
    </message>
    <message>
        <source>&amp;Spin Wheel</source>
        <translation>&amp;Lancer la roue</translation>
    </message>
    <message>
        <source>Payoffs</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>splits %1</source>
        <translation>chevaux %1</translation>
    </message>
    <message>
        <source>corners %1</source>
        <translation>carrés %1</translation>
    </message>
    <message>
        <source>six-lines %1</source>
        <translation>sixains %1</translation>
    </message>
    <message>
        <source>%1, no bet</source>
        <translation>%1, aucune mise</translation>
    </message>
    <message>
        <source>%1, %2 on it</source>
        <translation>%1, %2 dessus</translation>
    </message>
    <message>
        <source>Winning number %1, green</source>
        <translation>Numéro gagnant %1, vert</translation>
    </message>
    <message>
        <source>Winning number %1, red</source>
        <translation>Numéro gagnant %1, rouge</translation>
    </message>
    <message>
        <source>Winning number %1, black</source>
        <translation>Numéro gagnant %1, noir</translation>
    </message>
</context>
<context>
    <name>jkv::roulette::SpotLabel</name>
    <message>
        <source>%1, no bet</source>
        <translation>%1, aucune mise</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>jkv::slot_machine::SlotMachineWindow</name>
    <message>
        <source>Payoff table</source>
        <translation>Table des gains</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Levier</translation>
    </message>
    <message>
        <source>Coin tray</source>
        <translation>Bac à pièces</translation>
    </message>
    <message>
        <source> Control Panel</source>
        <translation> Commandes</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Miser</translation>
    </message>
    <message>
        <source>&amp;Pull</source>
        <translation>&amp;Tirer</translation>
    </message>
    <message>
        <source>Coin slot wager</source>
        <translation>Mise dans la fente</translation>
    </message>
    <message>
        <source>Slot Machine Payoffs</source>
        <translation>Gains de la machine à sous</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Slot machine payoffs</source>
        <translation>Gains de la machine à sous</translation>
    </message>
    <message>
        <source>The machine returns %1 % of the wagers (stake included),
and %2 % of the pulls win</source>
        <translation>La machine rend %1 % des mises (mise comprise),
et %2 % des tirages gagnent</translation>
    </message>
    <message>
        <source>Left reel, %1</source>
        <translation>Rouleau gauche, %1</translation>
    </message>
    <message>
        <source>Middle reel, %1</source>
        <translation>Rouleau du milieu, %1</translation>
    </message>
    <message>
        <source>Right reel, %1</source>
        <translation>Rouleau droit, %1</translation>
    </message>
    <message>
        <source> the SLOT or</source>
        <extracomment>Put into the wager prompt&apos;s second sentence: &quot;... into the SLOT or &apos;DOUBLE CLICKING&apos; ...&quot;.</extracomment>
        <translation> la FENTE ou</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Pas de gain.</translation>
    </message>
</context>
</TS>
